#include "app/bot/level_bot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <streambuf>

#include "app/bot/board_sim.h"
#include "app/script/script_runner.h"
#include "app/script/state_line.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/game_scene.h"
#include "game/state/game_model.h"
#include "game/turn/fuze.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::bot {
namespace {

constexpr int kMoveCap = 400;   // a game that runs on this long has stalled
constexpr int kStallLimit = 3;  // chosen moves in a row that the game did not take

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

struct Candidate {
  SimMove sim;
  script::Command command;
};

// The board as the pure model sees it, and every move the player could make:
// each container to each column of its reach, each fuze tapped.
SimBoard ReadBoard(GridManager& board, std::vector<Candidate>& moves) {
  SimBoard sim(board.width(), board.height());
  const ItemArray* items = board.DraggableItems().get();
  if (!items) return sim;
  std::map<const DraggableItemContainer*, int> ids;
  for (int c = 0; c < items->columns(); ++c)
    for (int r = 0; r < items->rows(); ++r) {
      const DraggableItem* item = items->Get(c, r).get();
      if (!item) continue;
      const DraggableItemContainer* parent = item->Parent.get();
      const int id = ids.emplace(parent, static_cast<int>(ids.size())).first->second;
      sim.Set(c, r, id, item->gameObject().GetComponent<Fuze>() ? SimBoard::kFuzeColour : item->ID);
    }
  for (const auto& handle : board.draggableItemContainers()) {
    DraggableItemContainer* container = handle.get();
    if (!container) continue;
    const auto found = ids.find(container);
    if (found == ids.end()) continue;
    const DraggableItem* first = nullptr;
    for (const auto& h : container->DraggableItems())
      if (h.get() && items->Get(int(h->StartPositionX), int(h->StartPositionY)).get() == h.get()) first = h.get();
    if (!first) continue;
    const int c = static_cast<int>(first->StartPositionX), r = static_cast<int>(first->StartPositionY);
    if (const Fuze* fuze = first->gameObject().GetComponent<Fuze>()) {
      Candidate m;
      m.sim.fuze = true;
      m.sim.column = c;
      m.sim.row = r;
      m.sim.horizontal = fuze->IsHorizontal();
      m.command.kind = script::CommandKind::Tap;
      m.command.column = c;
      m.command.row = r;
      moves.push_back(m);
      continue;
    }
    // The room exactly as the drag input works it out when a finger goes down.
    const DraggableItemContainer::Reach reach = container->GetReach(board.width());
    const int at = static_cast<int>(std::trunc(container->gameObject().position().x));
    if (reach.stuck()) continue;
    for (int x = reach.left; x <= reach.right; ++x) {
      if (x == at || x < 0 || x + container->Width > board.width()) continue;
      Candidate m;
      m.sim.pieceId = found->second;
      m.sim.dx = x - at;
      m.command.kind = script::CommandKind::Drag;
      m.command.column = c;
      m.command.row = r;
      m.command.targetColumn = x;
      moves.push_back(m);
    }
  }
  return sim;
}

// The best move by the greedy rule; equal ones are drawn by `rng`.
const Candidate* Choose(const SimBoard& sim, const std::vector<Candidate>& moves, std::mt19937_64& rng) {
  const Candidate* best = nullptr;
  SimOutcome bestOutcome;
  int ties = 0;
  for (const Candidate& m : moves) {
    const SimOutcome o = Evaluate(sim, m.sim);
    if (!o.valid) continue;
    if (!best || Better(o, bestOutcome)) {
      best = &m;
      bestOutcome = o;
      ties = 1;
    } else if (SameScore(o, bestOutcome) && std::uniform_int_distribution<int>(0, ties++)(rng) == 0) {
      best = &m;  // each of the equal moves is kept with the same chance
    }
  }
  return best;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

GameResult PlayGame(const BotSettings& settings, std::uint64_t seed, std::string* levelFile) {
  engine::RuntimeOptions options;
  options.assetsFolder = settings.assetsFolder;
  options.dataFolder = settings.dataFolder.empty() ? settings.assetsFolder : settings.dataFolder;
  options.seed = seed;
  // The bot plays where no consent form is needed, so none covers the board.
  options.consent.mode = engine::ConsentMode::NotRequired;
  auto prefs = std::make_unique<engine::Preferences>();
  prefs->SetInt("Level", settings.storedLevel);
  // Every booster's first-use tutorial counts as seen, and the board tutorial
  // is over, so that nothing holds the board.
  for (const char* key : {boosters::kUseHammer, boosters::kUseShuffle, boosters::kUseThunder}) prefs->SetInt(key, 1);
  prefs->SetInt("Tutorial", zu::tarn::game::kTutorialOver);
  engine::Runtime runtime(options, nullptr, std::move(prefs));
  runtime.scenes().Register(1, [](engine::World& w) { zu::tarn::game::BuildGameScene(w); });
  runtime.scenes().LoadSceneImmediate(1);

  NullBuffer nothing;
  std::ostream quiet(&nothing);
  script::ScriptRunner runner(runtime, quiet);
  GameResult result;
  result.stuck = true;
  GridManager* board = runtime.world().FindFirstObjectOfType<GridManager>();
  const UIManager* ui = runtime.world().FindFirstObjectOfType<UIManager>();
  if (!runner.WaitForGameScene() || !board || !ui || !board->levelError().empty()) return result;
  runner.LeaveHomeScreen();  // Play rebuilds the level: the board and referee stay the same objects
  if (levelFile) *levelFile = FileName(board->gameModel().GetLevelFilePath(board->GetLevel()));
  const int startMoves = ui->MoveCounter();

  std::mt19937_64 rng(seed);
  int stalls = 0;
  for (int turn = 0; turn < kMoveCap && !board->IsLevelEnd() && stalls < kStallLimit; ++turn) {
    std::vector<Candidate> moves;
    const SimBoard sim = ReadBoard(*board, moves);
    const Candidate* move = Choose(sim, moves, rng);
    if (!move) break;
    const int before = ui->MoveCounter();
    std::string error;
    if (!runner.Run(move->command, error)) break;
    ++result.turns;
    if (script::DirtyMismatch(*board) != 0 || script::Overlaps(*board) != 0) ++result.boardFaults;
    stalls = ui->MoveCounter() == before ? stalls + 1 : 0;
  }
  result.won = board->IsLevelEnd() && ui->GetTotalGoal() <= 0;
  // Locked: still open (the player had a booster left to try), or ended by
  // the game because nothing could help.
  result.stuck = !board->IsLevelEnd() || (!result.won && ui->MoveCounter() > 0 && board->IsBoardLocked());
  result.movesUsed = startMoves - ui->MoveCounter();
  result.simulatedSeconds = runtime.time().unscaledTime;
  return result;
}

BotReport RunGames(const BotSettings& settings) {
  BotReport report;
  for (int i = 0; i < settings.games; ++i) {
    std::string file;
    report.games.push_back(PlayGame(settings, settings.seed + static_cast<std::uint64_t>(i), &file));
    if (report.levelFile.empty()) report.levelFile = file;
  }
  return report;
}

int RunBot(const BotSettings& settings, std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();  // for the speed report only
  const BotReport report = RunGames(settings);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (report.levelFile.empty()) {
    err << "blockfuze: level " << settings.storedLevel << " could not be played (see --check-levels)\n";
    return 1;
  }
  const int n = static_cast<int>(report.games.size());
  int wins = 0, stuck = 0, turns = 0, boardFaults = 0;
  double winnerMoves = 0, simulated = 0;
  for (const GameResult& g : report.games) {
    wins += g.won;
    stuck += g.stuck;
    turns += g.turns;
    boardFaults += g.boardFaults;
    simulated += g.simulatedSeconds;
    if (g.won) winnerMoves += g.movesUsed;
  }
  std::vector<GameResult> order = report.games;
  std::stable_sort(order.begin(), order.end(), [](const GameResult& a, const GameResult& b) {
    return a.won != b.won ? a.won : a.movesUsed < b.movesUsed;
  });
  const int best = std::max(1, static_cast<int>(std::ceil(n * 0.05)));
  const GameResult& edge = order[static_cast<std::size_t>(best - 1)];

  out << "level " << settings.storedLevel << " (file " << report.levelFile << ")\n";
  out << "games " << n << ", seeds " << settings.seed << ".." << settings.seed + static_cast<std::uint64_t>(n - 1)
      << "\n";
  out << "wins " << wins << ", win rate " << 100.0 * wins / n << " %\n";
  if (wins > 0)
    out << "mean moves used by winners " << winnerMoves / wins << "\n";
  else
    out << "mean moves used by winners -\n";
  out << "best 5 % (" << best << " games): " << (edge.won ? "won" : "lost") << " within " << edge.movesUsed
      << " moves\n";
  if (stuck > 0) out << "games locked (no piece could move; counted as lost) " << stuck << "\n";
  out << "turns " << turns << ", board faults " << boardFaults << "\n";
  out << "games per second " << (wall > 0 ? n / wall : 0) << "\n";
  out << "simulated time over wall time " << (wall > 0 ? simulated / wall : 0) << "\n";
  return 0;
}

}  // namespace blockfuze::app::bot
