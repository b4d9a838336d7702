#pragma once
// One line of a play script, and how a line is read. A script drives the
// headless game one command a line:
//   wait S        advance S seconds of game time (at most kMaxWaitSeconds)
//   settle        advance until the board is quiet (at most 60 s)
//   down C R      a finger goes down on the centre of cell (C, R)
//   move X        the finger moves to world x X; one frame passes
//   up            the finger is lifted
//   drag C R X    down on (C, R), slide until the held piece's origin is on
//                 column X (kept on the board), up, then settle
//   tap C R       a short press on (C, R), then settle
//   click NAME    press the button NAME, or entry i of a list as NAME[i]
//   restart       restart the level
//   state         print the game's state as one line of JSON
//   autoplay S    the level bot plays on for at least S seconds of game time
//                 (at most kMaxWaitSeconds; see app/bot/autoplay.h, which the
//                 app hands the runner)
//   studio VERB ARGS...  an operation of the level studio (script_studio.h),
//                 its words read by the studio itself
// The lines a session recording is made of replay the raw input frame by
// frame, with nothing waited for in between:
//   launch OPTION...      before any other command: launch options of the
//                         recorded session (--seed, --size, --consent, --ads,
//                         --social, --vibration, --pref; nothing that
//                         writes a file); a recording's first one starts
//                         with --recording-format N (recording_format.h)
//   frames N DT           N frames of DT seconds each (DT at most 0.1 s)
//   touch down ID X Y     finger ID goes down at screen pixel (X, Y)
//   touch move ID X Y     finger ID (or the hovering mouse, ID 0) moves
//   touch up ID           finger ID is lifted
//   key NAME              a key press (escape)
//   shown 0|1             the app was hidden or shown again
//   screen W H            the screen became W x H pixels
// A script that starts with a launch line is played from the first frame;
// any other waits for the level (or the home screen's Play button) first.
// down, drag and tap start from a cell of the board, or are refused
// (board_cell.h). Blank lines and everything after '#' are ignored; a line
// is at most kMaxLineBytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace blockfuze::app::script {

// An hour of game time is 216,000 frames, a few seconds to run; a longer wait
// is a typo, not a test.
inline constexpr double kMaxWaitSeconds = 3600;
// As the real-time loop clamps a frame after a stall.
inline constexpr double kMaxFrameSeconds = 0.1;
inline constexpr int kMaxFrames = 216000;
// Far past any screen, near enough that a float holds it.
inline constexpr double kMaxTouchPixels = 1e6;
inline constexpr int kMinScreenSide = 64, kMaxScreenSide = 8192;
// The longest line: a recording's lines are a few dozen bytes, a hand
// written one no longer than a comment. A longer line stops the script.
inline constexpr std::size_t kMaxLineBytes = 4096;
// How much of a line a message quotes; past it the quote ends in "…".
inline constexpr std::size_t kQuotedChars = 40;

enum class CommandKind {
  Wait,
  Settle,
  Down,
  Move,
  Up,
  Drag,
  Tap,
  Click,
  Restart,
  State,
  Launch,
  Frames,
  Touch,
  Key,
  Shown,
  Screen,
  Autoplay,
  Studio
};
enum class TouchPhase { Down, Move, Up };

struct Command {
  CommandKind kind = CommandKind::State;
  int line = 0;                         // 1-based line of the script
  double seconds = 0;                   // wait, autoplay
  int column = 0;                       // down, drag, tap
  int row = 0;                          // down, drag, tap
  double x = 0;                         // move: world x
  int targetColumn = 0;                 // drag
  std::string name;                     // click
  std::optional<int> index;             // click NAME[i]
  std::vector<std::string> launchArgs;  // launch; studio: the words after "studio"
  int frames = 0;                       // frames N
  double frameSeconds = 0;              // frames N DT
  TouchPhase phase = TouchPhase::Down;  // touch
  int finger = 0;                       // touch
  double screenX = 0, screenY = 0;      // touch down, touch move
  bool shown = false;                   // shown
  int width = 0, height = 0;            // screen

  bool operator==(const Command&) const = default;
};

struct ParsedLine {
  std::optional<Command> command;  // empty for a blank or comment line
  std::string error;               // set for a malformed line; names the line
};

// A line longer than kMaxLineBytes is refused, quoting its start.
ParsedLine ParseScriptLine(std::string_view text, int line);
// Why line `line`, which starts with `start`, is not read: it is longer than
// kMaxLineBytes.
std::string TooLongLine(int line, std::string_view start);
// `text` as a message quotes it: at most kQuotedChars, control and non-ASCII
// bytes as '?', cut text ending in "…".
std::string Quote(std::string_view text);
// The line that ParseScriptLine reads back as `command` (its line number
// aside). Numbers are written so that they read back exactly.
std::string FormatCommand(const Command& command);

}  // namespace blockfuze::app::script
