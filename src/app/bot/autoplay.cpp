#include "app/bot/autoplay.h"

#include "app/bot/bot_moves.h"
#include "app/bot/greedy_choice.h"
#include "app/script/script_runner.h"
#include "engine/core/game_object.h"
#include "engine/services/sdk_screen.h"
#include "engine/ui/button.h"
#include "game/board/board_snapshot.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/toggle_settings.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::bot {
namespace {

// The bot's own draws, apart from the game's generator.
constexpr std::uint64_t kAutoplayStream = 0xa070a070a070a070ull;
constexpr double kMaxOvertimeSeconds = 60;

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

class Player {
 public:
  Player(engine::Runtime& runtime, script::ScriptRunner& runner)
      : runtime_(runtime), runner_(runner), ties_(runtime.options().seed.value_or(1) ^ kAutoplayStream) {}

  // Whether a player could move now: the level is on and settled, and
  // nothing covers it.
  bool Playable() {
    engine::World& world = runtime_.world();
    const GridManager* board = world.FindFirstObjectOfType<GridManager>();
    const UIManager* ui = world.FindFirstObjectOfType<UIManager>();
    const ToggleSettings* settings = world.FindFirstObjectOfType<ToggleSettings>();
    const HomeScreenManager* home = world.FindFirstObjectOfType<HomeScreenManager>();
    if (!board || !ui || board->IsLevelEnd() || !runner_.Settled()) return false;
    if (runtime_.sdkScreen() != engine::SdkScreen::None) return false;
    if (settings && Shown(settings->SettingsPanel.get())) return false;
    if (home && Shown(home->HomeScreenPanel.get())) return false;
    return !Shown(ui->ThunderPanel.get());
  }

  // One step: deals with what covers the board, or makes one move.
  bool Step(std::string& error) {
    engine::World& world = runtime_.world();
    GridManager* board = world.FindFirstObjectOfType<GridManager>();
    // A script played from its first frame (launch lines) starts before the
    // game scene is there.
    if (!board && runner_.WaitForGameScene()) board = world.FindFirstObjectOfType<GridManager>();
    UIManager* ui = world.FindFirstObjectOfType<UIManager>();
    if (!board || !ui) {
      error = "autoplay needs the game scene";
      return false;
    }
    switch (runtime_.sdkScreen()) {
      case engine::SdkScreen::ConsentForm:
      case engine::SdkScreen::PrivacyForm:
        return Press("ConsentAccept", error);
      case engine::SdkScreen::Interstitial:
      case engine::SdkScreen::Rewarded:
        // Its close button comes after a countdown; a press before is ignored.
        return Press("AdClose", error) && Wait(0.25, error);
      case engine::SdkScreen::None:
        break;
    }
    const ToggleSettings* settings = world.FindFirstObjectOfType<ToggleSettings>();
    if (settings && Shown(settings->SettingsPanel.get())) return Press("CloseSettingsButton", error);
    const HomeScreenManager* home = world.FindFirstObjectOfType<HomeScreenManager>();
    if (home && Shown(home->HomeScreenPanel.get())) {
      runner_.WaitUntilPlayable();
      return Press("PlayButton", error) && Settle(error);
    }
    if (Shown(ui->_successPanel.get())) return Press("_nextLevelButton", error) && Settle(error);
    if (Shown(ui->_moveCountFailPanel.get())) return Press("_restartButton_MoveCount", error) && Settle(error);
    if (Shown(ui->_boardFullFailPanel.get())) return Press("_restartButton_BoardFull", error) && Settle(error);
    if (Shown(ui->ThunderPanel.get())) return ChooseColour(*board, error);
    // A booster's first-use tutorial covers the board until that booster is used.
    const char* const boosterButtons[] = {"_hammerBoosterButton", "_shuffleButton", "_explodeBoosterButton"};
    for (int b : {boosters::kHammer, boosters::kShuffle, boosters::kLightning}) {
      const auto& panels = board->_boosterTutorialPanelList;
      if (b < static_cast<int>(panels.size()) && Shown(panels[static_cast<std::size_t>(b)].get()))
        return Press(boosterButtons[b], error) && Settle(error);
    }
    // The level is over and its panel is on the way.
    if (board->IsLevelEnd()) return Wait(0.25, error);
    if (!runner_.Settled()) return Settle(error);

    const BoardSnapshot snapshot = ReadBoard(board->width(), board->height(), board->Tiles().get(),
                                             board->DraggableItems().get(), board->draggableItemContainers());
    // The first level's tutorial takes only the move it teaches.
    if (InTutorialSteps(*board)) return PlayTheTaughtMove(*board, snapshot, error);
    const std::vector<BotMove> moves = MovesOf(snapshot.model);
    if (const BotMove* move = Choose(snapshot.model, moves, ties_, preview_)) {
      hammersInARow_ = 0;
      return runner_.Run(move->command, error);
    }
    // Locked: the hammer breaks every piece, when it can be had; else start again.
    const engine::Button* hammer = board->_hammerBoosterButton.get();
    if (hammer && hammer->interactable && Shown(&hammer->gameObject()) && board->CheckHammerBooster() &&
        hammersInARow_++ < 2)
      return Press("_hammerBoosterButton", error) && Settle(error);
    hammersInARow_ = 0;
    script::Command restart;
    restart.kind = script::CommandKind::Restart;
    return runner_.Run(restart, error) && Settle(error);
  }

 private:
  static bool InTutorialSteps(const GridManager& board) {
    return zu::tarn::game::IsTutorialStep(board.gameModel().Tutorial());
  }

  // As a player follows the tutorial's hand: the lit piece slid to the
  // column it points at, or the fuze tapped. Until the hand shows (its
  // banner comes up after the board settles) the player waits.
  bool PlayTheTaughtMove(const GridManager& board, const BoardSnapshot& snapshot, std::string& error) {
    const GridManager::TutorialFocus focus = board.TutorialPointer();
    for (std::size_t p = 0; focus.piece && p < snapshot.items.size(); ++p) {
      const auto& items = snapshot.items[p];
      const bool taught = !items.empty() && items.front() && items.front()->Parent.get() == focus.piece;
      const board_rules::ModelPiece& piece = snapshot.model.pieces[p];
      if (!taught || piece.items.empty()) continue;
      script::Command move;
      move.kind = focus.toColumn < 0 ? script::CommandKind::Tap : script::CommandKind::Drag;
      move.column = piece.items.front().column;
      move.row = piece.items.front().row;
      move.targetColumn = focus.toColumn;
      return runner_.Run(move, error);
    }
    return Wait(0.25, error);
  }

  // The lightning's colour choice: the colour of an item on the board, else
  // the panel closed.
  bool ChooseColour(GridManager& board, std::string& error) {
    const BoardSnapshot snapshot = ReadBoard(board.width(), board.height(), board.Tiles().get(),
                                             board.DraggableItems().get(), board.draggableItemContainers());
    for (const board_rules::ModelPiece& piece : snapshot.model.pieces) {
      for (const board_rules::ModelItem& item : piece.items) {
        if (item.colour < 0 || item.colour > 4) continue;
        const std::string name = "_thunderSelectionButtons[" + std::to_string(item.colour) + "]";
        return Press(name.c_str(), error) && Settle(error);
      }
    }
    return Press("_closeThunderBoosterPanel", error);
  }

  // A press as the script's `click` makes it: ignored where a finger could
  // not reach the button now.
  bool Press(const char* name, std::string& error) {
    script::Command click;
    click.kind = script::CommandKind::Click;
    click.name = name;
    return runner_.Run(click, error);
  }
  bool Settle(std::string& error) {
    script::Command settle;
    settle.kind = script::CommandKind::Settle;
    return runner_.Run(settle, error);
  }
  bool Wait(double seconds, std::string& error) {
    script::Command wait;
    wait.kind = script::CommandKind::Wait;
    wait.seconds = seconds;
    return runner_.Run(wait, error);
  }

  engine::Runtime& runtime_;
  script::ScriptRunner& runner_;
  engine::Random ties_;
  board_rules::MovePreview preview_;
  int hammersInARow_ = 0;
};

}  // namespace

bool Autoplay(engine::Runtime& runtime, script::ScriptRunner& runner, double seconds, std::string& error) {
  Player player(runtime, runner);
  const double end = runtime.time().unscaledTime + seconds;
  // Past the time asked, it plays on until the board is ready for a move (a
  // won level through to the next one), so that what the script does next
  // lands on a level; not for ever, though.
  const double latest = end + kMaxOvertimeSeconds;
  while (!runtime.quitRequested()) {
    const double now = runtime.time().unscaledTime;
    if (now >= latest || (now >= end && player.Playable())) break;
    if (!player.Step(error)) return false;
  }
  return true;
}

}  // namespace blockfuze::app::bot
