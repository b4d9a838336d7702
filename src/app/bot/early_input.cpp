#include "app/bot/early_input.h"

#include "app/script/script_command.h"
#include "app/script/script_runner.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/state/game_model.h"
#include "game/ui/sound_clips.h"

namespace blockfuze::app::bot {
namespace {

using script::Command;
using script::CommandKind;

bool EveryContainerSetUp(const GridManager& board) {
  for (const auto& handle : board.draggableItemContainers())
    if (const DraggableItemContainer* c = handle.get(); c && !c->IsSetUp()) return false;
  return true;
}

int RefusalSounds(engine::Runtime& runtime) {
  int n = 0;
  for (const auto& record : runtime.audio().records())
    if (SoundTypeOfClip(record.clip) == SoundTypes::Refuse) ++n;
  return n;
}

// A piece's item where it stands, for the finger: the first item of the
// first piece that is not a fuze.
const DraggableItem* FirstItem(const GridManager& board) {
  for (const auto& handle : board.draggableItemContainers()) {
    const DraggableItemContainer* c = handle.get();
    if (!c || c->IsFuze()) continue;
    for (const auto& item : c->DraggableItems())
      if (item) return item.get();
  }
  return nullptr;
}

Command Of(CommandKind kind) {
  Command command;
  command.kind = kind;
  return command;
}

std::string Run(script::ScriptRunner& runner, const Command& command) {
  std::string error;
  return runner.Run(command, error) ? std::string() : error;
}

// The finger takes the piece and slides it to the board's far side and back
// across; on a board not yet final no cell would hold it.
std::string Drag(script::ScriptRunner& runner, const GridManager& board) {
  const DraggableItem* item = FirstItem(board);
  if (!item) return {};
  const engine::Vec3 at = item->gameObject().position();
  Command down = Of(CommandKind::Down);
  down.column = static_cast<int>(engine::RoundHalfEven(at.x));
  down.row = static_cast<int>(engine::RoundHalfEven(at.y));
  if (std::string e = Run(runner, down); !e.empty()) return e;
  for (const double x : {static_cast<double>(board.width()) - 0.5, 0.5}) {
    Command move = Of(CommandKind::Move);
    move.x = x;
    if (std::string e = Run(runner, move); !e.empty()) return e;
  }
  return Run(runner, Of(CommandKind::Up));
}

// Whether the button was shown to be pressed (a locked booster is not).
bool Press(engine::Runtime& runtime, const engine::Handle<engine::Button>& button) {
  engine::Button* b = button.get();
  const bool shown = b && b->gameObject().activeInHierarchy();
  if (shown) b->Press();
  runtime.StepFrames(1);
  return shown;
}

}  // namespace

EarlyInput EarlyInputOf(std::uint64_t seed) {
  // 11 frames and 4 kinds: every pair within 44 seeds in a row.
  const std::uint64_t frames = kLastEarlyFrame + 1;
  return {.frame = static_cast<int>(seed % frames), .kind = static_cast<EarlyInput::Kind>(seed % 4)};
}

const char* NameOf(EarlyInput::Kind kind) {
  switch (kind) {
    case EarlyInput::Kind::Drag:
      return "a drag";
    case EarlyInput::Kind::Hammer:
      return "the hammer";
    case EarlyInput::Kind::Shuffle:
      return "the shuffle";
    case EarlyInput::Kind::Lightning:
      return "the lightning with a colour";
  }
  return "an input";
}

EarlyInputResult PlayEarlyInput(engine::Runtime& runtime, script::ScriptRunner& runner, GridManager& board,
                                const EarlyInput& input) {
  EarlyInputResult result;
  const std::string what = std::string(NameOf(input.kind)) + " at frame " + std::to_string(input.frame);
  for (int f = 0;; ++f) {
    if (board.touchEnabled() && !EveryContainerSetUp(board)) {
      result.fault = "touch is on " + std::to_string(f) + " frames after Play, before every container is set up";
      return result;
    }
    if (f == input.frame || EveryContainerSetUp(board)) break;
    runtime.StepFrames(1);
  }
  // The board is final: an input now is a move the model does not play.
  if (EveryContainerSetUp(board)) return result;

  result.played = true;
  runtime.audio().TakeRecords();
  const int coinsBefore = board.gameModel().TotalMoney();
  std::string error;
  bool pressed = false;  // a booster's button was there to press
  switch (input.kind) {
    case EarlyInput::Kind::Drag:
      error = Drag(runner, board);
      break;
    case EarlyInput::Kind::Hammer:
      pressed = Press(runtime, board._hammerBoosterButton);
      break;
    case EarlyInput::Kind::Shuffle:
      pressed = Press(runtime, board._shuffleButton);
      break;
    case EarlyInput::Kind::Lightning:
      // The colour in the same frame as the button, both before the board is final.
      if (engine::Button* lightning = board._explodeBoosterButton.get();
          lightning && lightning->gameObject().activeInHierarchy() && !board._thunderSelectionButtons.empty()) {
        lightning->Press();
        pressed = Press(runtime, board._thunderSelectionButtons.front());
        // A refused colour leaves the choice open; the player closes it.
        Press(runtime, board._closeThunderBoosterPanel);
      }
      break;
  }
  // Whether the level is then as built, the caller checks once it settles.
  if (!error.empty())
    result.fault = what + " could not be played: " + error;
  else if (board.gameModel().TotalMoney() != coinsBefore)
    result.fault = what + " was paid for on a board not yet final";
  else if (RefusalSounds(runtime) != (pressed ? 1 : 0))
    result.fault = what + " was not answered with the refusal";
  return result;
}

}  // namespace blockfuze::app::bot
