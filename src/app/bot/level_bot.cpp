#include "app/bot/level_bot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "app/bot/board_sim.h"
#include "app/script/script_runner.h"
#include "app/script/state_line.h"
#include "engine/core/random.h"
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
// The bot's own draws come from another stream than the game's of the same seed.
constexpr std::uint64_t kTieStream = 0xb07b07b07b07b07bull;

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
const Candidate* Choose(const SimBoard& sim, const std::vector<Candidate>& moves, engine::Random& rng) {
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
    } else if (SameScore(o, bestOutcome) && rng.Range(0, ++ties) == 0) {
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

  engine::Random rng(seed ^ kTieStream);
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

namespace {

// One game's result as a line a worker writes and the parent reads back.
std::string ResultLine(int index, const GameResult& g) {
  std::ostringstream line;
  line.precision(17);
  line << index << ' ' << g.won << ' ' << g.stuck << ' ' << g.movesUsed << ' ' << g.simulatedSeconds << ' ' << g.turns
       << ' ' << g.boardFaults << '\n';
  return line.str();
}

bool ReadResultLine(const std::string& text, int& index, GameResult& g) {
  std::istringstream line(text);
  return static_cast<bool>(line >> index >> g.won >> g.stuck >> g.movesUsed >> g.simulatedSeconds >> g.turns >>
                           g.boardFaults);
}

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

BotReport RunGamesHere(const BotSettings& settings) {
  BotReport report;
  for (int i = 0; i < settings.games; ++i) {
    std::string file;
    report.games.push_back(PlayGame(settings, settings.seed + static_cast<std::uint64_t>(i), &file));
    if (report.levelFile.empty()) report.levelFile = file;
  }
  return report;
}

// Worker w plays games w, w + jobs, ... in a process of its own (the game's
// runtime is one per process) and writes the level file's name, then a line
// per game.
BotReport RunGamesInWorkers(const BotSettings& settings, int jobs) {
  struct Worker {
    pid_t pid = -1;
    int fd = -1;
  };
  std::vector<Worker> workers;
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) break;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      break;
    }
    if (pid == 0) {
      ::close(fds[0]);
      for (const Worker& other : workers) ::close(other.fd);
      std::string out;
      for (int i = w; i < settings.games; i += jobs) {
        std::string file;
        const GameResult g = PlayGame(settings, settings.seed + static_cast<std::uint64_t>(i), &file);
        if (out.empty()) out = (file.empty() ? "-" : file) + "\n";
        out += ResultLine(i, g);
      }
      ::_exit(WriteAll(fds[1], out) ? 0 : 1);
    }
    ::close(fds[1]);
    workers.push_back({pid, fds[0]});
  }

  BotReport report;
  report.games.resize(static_cast<std::size_t>(settings.games));
  std::vector<bool> seen(report.games.size(), false);
  bool whole = static_cast<int>(workers.size()) == jobs;
  for (const Worker& worker : workers) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(worker.fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    ::close(worker.fd);
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
    whole = whole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(text);
    std::string line;
    if (std::getline(lines, line) && report.levelFile.empty() && line != "-") report.levelFile = line;
    while (std::getline(lines, line)) {
      int index = -1;
      GameResult g;
      if (!ReadResultLine(line, index, g) || index < 0 || index >= settings.games) continue;
      report.games[static_cast<std::size_t>(index)] = g;
      seen[static_cast<std::size_t>(index)] = true;
    }
  }
  // A worker that could not start or died: play here what is missing.
  if (!whole)
    for (int i = 0; i < settings.games; ++i)
      if (!seen[static_cast<std::size_t>(i)]) {
        std::string file;
        report.games[static_cast<std::size_t>(i)] =
            PlayGame(settings, settings.seed + static_cast<std::uint64_t>(i), &file);
        if (report.levelFile.empty()) report.levelFile = file;
      }
  return report;
}

}  // namespace

int DefaultJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

BotReport RunGames(const BotSettings& settings) {
  const int jobs = std::min(settings.jobs, settings.games);
  return jobs > 1 ? RunGamesInWorkers(settings, jobs) : RunGamesHere(settings);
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
      << ", " << std::min(settings.jobs, n) << (std::min(settings.jobs, n) == 1 ? " job" : " jobs") << "\n";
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
