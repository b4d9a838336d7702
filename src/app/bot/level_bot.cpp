/*
 * Plays a stored level many times with the bot, in this process or spread over workers, and prints
 * what the games add up to. The counted games run in the model alone; the real game scene is built
 * to read the level's setup and, in ReplayCheck, to play a game again beside the model. RunBot
 * checks the level number, has RunGames collect the results, sums them up with Summarize and then
 * replays the first few. Game i has the seed settings.seed + i wherever it is played, so a worker,
 * the fallback and the replay all mean the same game by one index.
 */
#include "app/bot/level_bot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "app/bot/bot_moves.h"
#include "app/bot/bot_summary.h"
#include "app/bot/early_input.h"
#include "app/bot/greedy_choice.h"
#include "app/bot/measure_job.h"
#include "app/bot/model_setup.h"
#include "app/script/script_runner.h"
#include "app/script/state_line.h"
#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "game/board/board_preview.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/game_scene.h"
#include "game/state/game_model.h"
#include "game/turn/turn_driver.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::bot {
namespace {

// With no buffer set, the stream hands each character to overflow; giving it back instead of EOF
// counts as written, so the text is dropped and the stream stays good.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The game scene on a runtime of its own, on the stored level, as a player
// who has seen every tutorial opens it. With `settle` false, Play has just
// built the level and no frame has run since.
struct SceneGame {
  explicit SceneGame(const BotSettings& settings, std::uint64_t seed, bool settle = true)
      : runtime(Options(settings, seed), nullptr, Prefs(settings)) {
    // The scene's builder has to be registered before the load on the next line asks for it by
    // number.
    runtime.scenes().Register(1, [](engine::World& w) { zu::tarn::game::BuildGameScene(w); });
    runtime.scenes().LoadSceneImmediate(1);
    runner = std::make_unique<script::ScriptRunner>(runtime, quiet);
    board = runtime.world().FindFirstObjectOfType<GridManager>();
    ui = runtime.world().FindFirstObjectOfType<UIManager>();
    // The pointers are tested before the level file is looked at. Callers must check `ready`
    // before they use `board` or `ui`, which may be null otherwise.
    ready = runner->WaitForGameScene() && board && ui && board->levelFile.error().empty();
    if (!ready) return;
    // Play rebuilds the level: the board and referee stay the same objects.
    if (settle) {
      runner->LeaveHomeScreen();
    } else if (const auto* home = runtime.world().FindFirstObjectOfType<HomeScreenManager>()) {
      // The button is pressed with no frame stepped here, since PlayEarlyInput counts its frames
      // from this very point.
      if (engine::Button* play = home->PlayButton.get()) play->Press();
    }
  }

  // Static, like Prefs, because both are called while `runtime` is being constructed, before the
  // members after it exist.
  static engine::RuntimeOptions Options(const BotSettings& settings, std::uint64_t seed) {
    engine::RuntimeOptions options;
    options.assetsFolder = settings.assetsFolder;
    options.dataFolder = settings.dataFolder.empty() ? settings.assetsFolder : settings.dataFolder;
    options.seed = seed;
    // The bot plays where no consent form is needed, so none covers the board.
    options.consent.mode = engine::ConsentMode::NotRequired;
    return options;
  }
  static std::unique_ptr<engine::Preferences> Prefs(const BotSettings& settings) {
    auto prefs = std::make_unique<engine::Preferences>();
    // The preferences go into the runtime's constructor, so the level is already chosen when the
    // scene is loaded.
    prefs->SetInt("Level", settings.storedLevel);
    // Every booster's first-use tutorial counts as seen, and the board tutorial
    // is over, so that nothing holds the board.
    for (const char* key : {boosters::kUseHammer, boosters::kUseShuffle, boosters::kUseThunder}) prefs->SetInt(key, 1);
    prefs->SetInt("Tutorial", zu::tarn::game::kTutorialOver);
    return prefs;
  }

  // The order of the members matters: they are destroyed from last to first, so the runner goes
  // before the runtime it was given, and the stream before its buffer.
  NullBuffer nothing;
  std::ostream quiet{&nothing};
  engine::Runtime runtime;
  std::unique_ptr<script::ScriptRunner> runner;
  GridManager* board = nullptr;
  const UIManager* ui = nullptr;
  bool ready = false;
};

}  // namespace

// Brings up a whole scene just to read from it and takes it down on return. A scene that did not
// get ready leaves `levelFile` empty, which callers test as the sign of failure.
LevelForModel ReadLevel(const BotSettings& settings) {
  LevelForModel level;
  SceneGame scene(settings, settings.seed);
  if (!scene.ready) return level;
  level.levelFile = FileName(scene.board->gameModel().GetLevelFilePath(scene.board->GetLevel()));
  level.setup = scene.board->turns().Setup();
  return level;
}

// Reads the level afresh for a single game, which is slow over many; RunGamesHere and the workers
// read it once instead. `levelFile` may be null.
GameResult PlayGame(const BotSettings& settings, std::uint64_t seed, std::string* levelFile) {
  const LevelForModel level = ReadLevel(settings);
  if (levelFile) *levelFile = level.levelFile;
  if (level.levelFile.empty()) {
    GameResult none;
    // A level that cannot be read comes back as a stuck game, which Summarize counts as locked and
    // not won.
    none.stuck = true;
    return none;
  }
  board_rules::MovePreview preview;
  return PlayInModel(level.setup, seed, settings.boosters, preview).result;
}

// Lets the bot play the game in the model first, then feeds the recorded moves to a fresh scene
// and a second model side by side, comparing them after each. Returns an empty string when they
// agree throughout, else the first point where they part.
std::string ReplayCheck(const BotSettings& settings, std::uint64_t seed, bool* earlyInputPlayed) {
  const LevelForModel level = ReadLevel(settings);
  if (level.levelFile.empty()) return "the level could not be played";
  board_rules::MovePreview preview;
  const ModelPlay play = PlayInModel(level.setup, seed, settings.boosters, preview);
  SceneGame scene(settings, seed, false);
  if (!scene.ready) return "the game scene did not come up";
  // A new model from the same setup and seed stands at the start of the game, where the recorded
  // moves begin.
  board_rules::ModelGame model(level.setup, seed);

  // A quick player's input in the level's first frames, refused while the
  // board is not final: the level then is the model's, as built.
  const EarlyInput input = EarlyInputOf(seed);
  const EarlyInputResult early = PlayEarlyInput(scene.runtime, *scene.runner, *scene.board, input);
  // Set before the fault is looked at, so the caller learns it even when the check fails.
  if (earlyInputPlayed) *earlyInputPlayed = early.played;
  if (!early.fault.empty()) return "at the level's start, " + early.fault;
  std::string error;
  script::Command settle;
  settle.kind = script::CommandKind::Settle;
  // PlayEarlyInput leaves the level still moving, so it has to settle before it is compared with
  // the model.
  scene.runner->Run(settle, error);
  std::string start = Disagreement(*scene.board, *scene.ui, model);
  if (start.empty() && (script::DirtyMismatch(*scene.board) != 0 || script::Overlaps(*scene.board) != 0))
    start = "the scene's board broke";
  if (!start.empty())
    return std::string("at the level's start, after ") + NameOf(input.kind) + " at frame " +
           std::to_string(input.frame) + ": " + start;
  for (std::size_t i = 0; i < play.moves.size(); ++i) {
    const Played& step = play.moves[i];
    std::string what;
    // Nothing covers the board for the finger.
    if (const std::string refused = CloseFullScreenAd(scene.runtime, *scene.runner); !refused.empty())
      return "move " + std::to_string(i + 1) + ": the full-screen ad could not be closed: " + refused;
    // Each step goes to the model and to the scene; leaving out either would make the comparison
    // below fail from then on.
    if (step.booster) {
      Play(model, *step.booster);
      what = NameOf(step.booster->use);
      if (const std::string refused = PressInScene(scene.runtime, *scene.runner, *step.booster); !refused.empty())
        return "move " + std::to_string(i + 1) + " (" + what + ") was refused: " + refused;
    } else {
      const BotMove& move = step.move;
      // A column of -1 marks a tap, as BotMove has it.
      if (move.column < 0)
        model.Tap(move.piece);
      else
        model.Drag(move.piece, move.column);
      what = script::FormatCommand(move.command);
      if (!scene.runner->Run(move.command, error))
        return "move " + std::to_string(i + 1) + " (" + what + ") was refused: " + error;
    }
    // Comparing after each move, not just at the end, names the move that caused a difference
    // rather than one that suffers from it.
    std::string d = Disagreement(*scene.board, *scene.ui, model);
    if (d.empty() && (script::DirtyMismatch(*scene.board) != 0 || script::Overlaps(*scene.board) != 0))
      d = "the scene's board broke (" + std::to_string(script::DirtyMismatch(*scene.board)) + " tiles disagree, " +
          std::to_string(script::Overlaps(*scene.board)) + " items stand on a taken cell)";
    if (!d.empty()) return "move " + std::to_string(i + 1) + " (" + what + "): " + d;
  }
  return {};
}

namespace {

// One write to a pipe may take only part of the text, so the loop goes on from where it stopped:
// if 65536 of 100000 bytes went through, the next call starts at 65536. False makes the worker
// exit with 1.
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
  const LevelForModel level = ReadLevel(settings);
  report.levelFile = level.levelFile;
  if (level.levelFile.empty()) return report;
  // One preview serves all the games, so it is not set up again for each.
  board_rules::MovePreview preview;
  for (int i = 0; i < settings.games; ++i)
    report.games.push_back(
        PlayInModel(level.setup, settings.seed + static_cast<std::uint64_t>(i), settings.boosters, preview).result);
  return report;
}

// Worker w plays games w, w + jobs, ... in a process of its own (the game's
// runtime is one per process) and writes the level file's name, then a line
// per game.
BotReport RunGamesInWorkers(const BotSettings& settings, int jobs) {
  // What the parent keeps of a worker: its process and the read end of its pipe.
  struct Worker {
    pid_t pid = -1;
    int fd = -1;
  };
  std::vector<Worker> workers;
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    // No pipe or no fork ends the starting of workers. The count then falls short of `jobs`, and
    // the games nobody took are played in this process further down.
    if (::pipe(fds) != 0) break;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      break;
    }
    // The child does not leave this block except through _exit, which skips the exit handlers and
    // stdio buffers it inherited from the parent; a normal exit could print buffered output twice.
    if (pid == 0) {
      ::close(fds[0]);
      // The fork also copied the read ends of the earlier workers' pipes, which belong to the
      // parent alone.
      for (const Worker& other : workers) ::close(other.fd);
      const LevelForModel level = ReadLevel(settings);
      // The dash keeps the first line filled when the level could not be read.
      std::string out = (level.levelFile.empty() ? "-" : level.levelFile) + "\n";
      board_rules::MovePreview preview;
      // A run of games each, sent back as the page's workers send theirs.
      const int begin = static_cast<int>(static_cast<long long>(settings.games) * w / jobs);
      // One worker's end is the next one's begin, so no game is lost or doubled: 10 games over 3
      // jobs split into 0 to 2, 3 to 5 and 6 to 9. The product is taken in long long as it could
      // pass the range of int.
      const int end = static_cast<int>(static_cast<long long>(settings.games) * (w + 1) / jobs);
      if (!level.levelFile.empty())
        for (int first = begin; first < end; first += kMaxBatchGames) {
          // `first` counts within the whole run, not within this worker's share, so the parent can
          // place the games without knowing who sent them.
          GameBatch batch{.boosters = settings.boosters, .first = first, .games = {}};
          for (int i = first; i < std::min(end, first + kMaxBatchGames); ++i)
            batch.games.push_back(
                PlayInModel(level.setup, settings.seed + static_cast<std::uint64_t>(i), settings.boosters, preview)
                    .result);
          out += GameBatchText(batch);
        }
      ::_exit(WriteAll(fds[1], out) ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so the worker holds the only one and its exit
    // brings the end of file the parent reads up to. Closing it before the next fork also keeps
    // later workers from inheriting it.
    workers.push_back({pid, fds[0]});
  }

  BotReport report;
  // Sized up front and filled by index, so the games stand in seed order whichever worker played
  // them.
  report.games.resize(static_cast<std::size_t>(settings.games));
  std::vector<bool> seen(report.games.size(), false);
  bool whole = static_cast<int>(workers.size()) == jobs;
  // The pipes are emptied one after the other. A later worker whose pipe is full waits in its
  // write, but by then its games are played. Reading has to come before waitpid, as a worker stuck
  // on a full pipe would not exit.
  for (const Worker& worker : workers) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(worker.fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    ::close(worker.fd);
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
    // Death by a signal and a non-zero exit both count as a worker whose games may be missing.
    whole = whole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::size_t lineEnd = text.find('\n');
    const std::string file = text.substr(0, lineEnd);
    // When each worker sends the dash and exits with 0, `whole` stays true and the name stays
    // empty, which RunBot reports as a level that could not be played.
    if (report.levelFile.empty() && !file.empty() && file != "-") report.levelFile = file;
    for (const std::string& batchText : BatchTexts(lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1))) {
      // The range test below subtracts the batch's size instead of adding it to `first`, so a very
      // large `first` cannot overflow: of 100 games, a batch of 20 may start at 80 at the latest.
      const engine::Result<GameBatch> read = ReadGameBatch(batchText);
      // A batch that is broken or not of these games: its games are played here.
      if (!read.ok || !read.value || read.value->boosters != settings.boosters ||
          read.value->first > settings.games - static_cast<int>(read.value->games.size())) {
        // Only this batch is dropped; its games stay unmarked in `seen` and are picked up after
        // the loop.
        whole = false;
        continue;
      }
      const GameBatch& batch = *read.value;
      for (std::size_t k = 0; k < batch.games.size(); ++k) {
        const std::size_t index = static_cast<std::size_t>(batch.first) + k;
        report.games[index] = batch.games[k];
        seen[index] = true;
      }
    }
  }
  // A worker that could not start or died: play here what is missing.
  if (!whole)
    for (int i = 0; i < settings.games; ++i)
      if (!seen[static_cast<std::size_t>(i)]) {
        // Takes the name too, in case no worker got as far as sending one.
        std::string file;
        report.games[static_cast<std::size_t>(i)] =
            PlayGame(settings, settings.seed + static_cast<std::uint64_t>(i), &file);
        if (report.levelFile.empty()) report.levelFile = file;
      }
  return report;
}

}  // namespace

// hardware_concurrency may return 0 when the number is unknown, which becomes one job.
int DefaultJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

BotReport RunGames(const BotSettings& settings) {
  // More workers than games would leave some idle. One job or fewer plays in this process, without
  // a fork.
  const int jobs = std::min(settings.jobs, settings.games);
  return jobs > 1 ? RunGamesInWorkers(settings, jobs) : RunGamesHere(settings);
}

int RunBot(const BotSettings& settings, std::ostream& out, std::ostream& err) {
  // The game would bring a level past its range back into it and play another
  // level than the one the summary names.
  if (settings.storedLevel < 1 || settings.storedLevel > zu::tarn::game::kMaxStoredLevel) {
    err << "blockfuze: --bot: stored level " << settings.storedLevel << " is outside 1 to "
        << zu::tarn::game::kMaxStoredLevel << "\n";
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();  // for the speed report only
  const BotReport report = RunGames(settings);
  // Taken before the replay checks, so their scenes do not slow the reported speed.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (report.levelFile.empty()) {
    err << "blockfuze: level " << settings.storedLevel << " could not be played (see --check-levels)\n";
    return 1;
  }
  const BotSummary summary = Summarize(report.games);
  const int n = summary.games;
  out << "level " << settings.storedLevel << " (file " << report.levelFile << ")\n";
  // Both ends are included: 100 games from seed 5 print 5..104.
  out << "games " << n << ", seeds " << settings.seed << ".." << settings.seed + static_cast<std::uint64_t>(n - 1)
      << ", " << std::min(settings.jobs, n) << (std::min(settings.jobs, n) == 1 ? " job" : " jobs") << "\n";
  if (settings.boosters) {
    out << "boosters on:";
    for (int b = 0; b < kBoosterUses; ++b)
      out << (b == 0 ? " " : ", ") << NameOf(static_cast<BoosterUse>(b)) << ' '
          << summary.boosterUses[static_cast<std::size_t>(b)];
    out << "\n";
  }
  WriteWinRate(summary, out);
  if (summary.wins > 0)
    out << "mean moves used by winners " << summary.meanMovesUsedOnWins << "\n";
  else
    out << "mean moves used by winners -\n";
  out << "best 5 % (" << summary.bestGames << " games): " << (summary.bestWon ? "won" : "lost") << " within "
      << summary.bestMovesUsed << " moves\n";
  if (summary.locked > 0) out << "games locked (no piece could move; counted as lost) " << summary.locked << "\n";
  if (summary.boardFull > 0) out << "games lost on a full board " << summary.boardFull << "\n";
  out << "turns " << summary.turns << "\n";
  // Only games that were played can be replayed, starting from the first seed.
  const int checks = std::min(settings.replayCheck, n);
  int earlyInputs = 0;
  for (int i = 0; i < checks; ++i) {
    const std::uint64_t seed = settings.seed + static_cast<std::uint64_t>(i);
    bool early = false;
    // The summary is already printed by now; the first game that differs ends the run with 1 and
    // names its seed, so it can be played again alone.
    if (const std::string d = ReplayCheck(settings, seed, &early); !d.empty()) {
      err << "blockfuze: replay check: game " << i << " (seed " << seed << "), " << d << "\n";
      return 1;
    }
    earlyInputs += early;
  }
  if (checks > 0) {
    out << "replay check: " << checks << (checks == 1 ? " game agrees" : " games agree") << " with the game scene\n";
    out << "early input refused in " << earlyInputs << " of " << checks
        << " (the others came once the board was final and were not played)\n";
  }
  // A run too short for the clock to measure prints 0 rather than dividing by zero.
  out << "games per second " << (wall > 0 ? n / wall : 0) << "\n";
  out << "simulated time over wall time " << (wall > 0 ? summary.simulatedSeconds / wall : 0) << "\n";
  return 0;
}

}  // namespace blockfuze::app::bot
