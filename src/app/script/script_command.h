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
// Blank lines and everything after '#' are ignored.
#include <optional>
#include <string>
#include <string_view>

namespace blockfuze::app::script {

// An hour of game time is 216,000 frames, a few seconds to run; a longer wait
// is a typo, not a test.
inline constexpr double kMaxWaitSeconds = 3600;

enum class CommandKind { Wait, Settle, Down, Move, Up, Drag, Tap, Click, Restart, State };

struct Command {
  CommandKind kind = CommandKind::State;
  int line = 0;              // 1-based line of the script
  double seconds = 0;        // wait
  int column = 0;            // down, drag, tap
  int row = 0;               // down, drag, tap
  double x = 0;              // move: world x
  int targetColumn = 0;      // drag
  std::string name;          // click
  std::optional<int> index;  // click NAME[i]
};

struct ParsedLine {
  std::optional<Command> command;  // empty for a blank or comment line
  std::string error;               // set for a malformed line; names the line
};

ParsedLine ParseScriptLine(std::string_view text, int line);

}  // namespace blockfuze::app::script
