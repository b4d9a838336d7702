#pragma once
// Plays a script (see script_command.h) on the running headless game: the
// finger goes through engine::Input at the screen point of a cell's centre,
// time goes by in fixed frames of 1/60 s. down, move, up, click and restart
// each take one frame, so that what they start has been handled when the next
// command comes.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/script/feedback_log.h"
#include "app/script/script_command.h"
#include "app/script/script_studio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/status.h"
#include "engine/runtime/runtime.h"

class GridManager;

namespace blockfuze::app::record {
class SessionRecorder;
}

namespace blockfuze::app::script {

class ScriptRunner;

// Who plays the `autoplay` command: the level bot, which the app above both
// hands in, so the runner never reaches up into the bot that plays with its
// finger. False, with the reason, when it cannot play.
using AutoplayPlayer = bool (*)(engine::Runtime& runtime, ScriptRunner& runner, double seconds, std::string& error);

class ScriptRunner {
 public:
  static constexpr int kFingerId = 1;
  static constexpr double kMaxSettleSeconds = 60;

  // A recorder, when given, hears the commands that act on the game
  // directly (the finger and the frames it hears from the runtime). Without
  // an autoplay player the `autoplay` command is refused.
  // Without a studio the `studio` command is refused.
  ScriptRunner(engine::Runtime& runtime, std::ostream& out, record::SessionRecorder* recorder = nullptr,
               AutoplayPlayer autoplay = nullptr, ScriptStudio* studio = nullptr)
      : runtime_(runtime), out_(out), recorder_(recorder), autoplay_(autoplay), studio_(studio) {}

  // Steps frames until the game scene's board has been built (at most
  // `seconds`), then settles. False when no board came up.
  bool WaitForGameScene(double seconds = 10);
  // Runs one command. False, with the reason in `error`, when it cannot run.
  bool Run(const Command& command, std::string& error);

  // Whether settle would stop now: no delayed call is pending and touch is on,
  // or the level is over and no delayed call is pending.
  bool Settled() const;

  // When the home screen is open, steps frames (at most `seconds`) until its
  // Play button has popped in, as a player waits before pressing it.
  void WaitUntilPlayable(double seconds = 5);

  // A returning player's first step: when the home screen is open, presses
  // Play and settles on the level it builds. False when no home screen was open.
  bool LeaveHomeScreen();

 private:
  GridManager* Board() const;
  void Frame() { runtime_.Frame(engine::Runtime::kFixedStep); }
  bool CameraReady(std::string& error) const;
  // Whether a finger command's cell is on the board (board_cell.h).
  bool CellOnTheBoard(const Command& c, std::string& error) const;
  bool Down(int column, int row, std::string& error);
  bool MoveTo(double x, std::string& error);
  void Up();
  bool Drag(const Command& c, std::string& error);
  void Settle();
  // A level just built takes no input until its board is final; a scripted
  // slide or tap waits those few frames as a player's hand would.
  void WaitForBuiltLevel();
  bool Click(const Command& c, std::string& error);
  void PrintState();
  bool RunRaw(const Command& c, std::string& error);

  engine::Runtime& runtime_;
  std::ostream& out_;
  record::SessionRecorder* recorder_ = nullptr;
  AutoplayPlayer autoplay_ = nullptr;
  ScriptStudio* studio_ = nullptr;
  engine::Vec2 finger_{};  // the finger's world point
  bool fingerDown_ = false;
  mutable engine::Handle<GridManager> board_;
  AdReportRecorder adReports_;
};

// A script as it is read: the launch lines at its top first (the game needs
// them before it starts), then the rest line by line as it is played, so a
// script can come from a pipe that is still being written.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}
  // Reads the launch lines (and the blank and comment lines among them) up to
  // the first other line. Refused, with the line named, when a line there is
  // malformed; refused, saying why, for a recording of a format this build
  // does not replay (recording_format.h). The format is not among
  // launchArgs().
  engine::Status ReadLaunch();
  const std::vector<std::string>& launchArgs() const { return launchArgs_; }
  bool launched() const { return launched_; }
  // The next line after the launch lines; false at the end, or, with the
  // line named in `error`, at a line longer than kMaxLineBytes.
  bool NextLine(std::string& text, int& line, std::string& error);

 private:
  // One line, read within bounds (script_input.h).
  bool Read(std::string& text, std::string& error);

  std::istream& in_;
  std::vector<std::string> launchArgs_;
  bool launched_ = false;
  std::optional<std::string> pending_;
  int line_ = 0;
};

// Runs the script on the running game. A malformed line or a command that
// cannot run stops it with a message naming the line on `err`: answers 1; 0
// once the script has run to its end. Launch lines must all come first; the
// caller has applied them when it made the game. `autoplay` plays the
// `autoplay` command (none: the command is refused); `studio` the `studio`
// commands, and a script on the studio's scene waits for no board.
int RunScript(engine::Runtime& runtime, ScriptReader& script, std::ostream& out, std::ostream& err,
              record::SessionRecorder* recorder = nullptr, AutoplayPlayer autoplay = nullptr,
              ScriptStudio* studio = nullptr);
// The same for a script without launch lines (a game already running cannot
// take them).
int RunScript(engine::Runtime& runtime, std::istream& in, std::ostream& out, std::ostream& err,
              AutoplayPlayer autoplay = nullptr);

}  // namespace blockfuze::app::script
