// The script reader on any bytes, line by line: never a crash or a sanitizer
// report; a line is a command or an error naming its line, never both; a
// message quotes at most the start of a line, however long; a line past the
// limit is refused; a finger command is refused off the board and taken on
// it; and every command reads back from the line a recording writes for it.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/script/board_cell.h"
#include "app/script/script_command.h"
#include "app/script/script_runner.h"
#include "fuzz/fuzz_check.h"

namespace script = blockfuze::app::script;

namespace {

// A message: its words and at most a quoted start of the line.
constexpr std::size_t kLongestMessage = 200;
// The first level's board, entry rows included.
constexpr int kBoardWidth = 8, kBoardHeight = 10;

bool Names(const std::string& error, int line) { return error.rfind("line " + std::to_string(line) + ": ", 0) == 0; }

void CheckCell(const script::Command& c) {
  const bool finger =
      c.kind == script::CommandKind::Down || c.kind == script::CommandKind::Drag || c.kind == script::CommandKind::Tap;
  const bool onTheBoard = c.column >= 0 && c.column < kBoardWidth && c.row >= 0 && c.row < kBoardHeight;
  const std::string refused = script::CellOffTheBoard(c, kBoardWidth, kBoardHeight);
  FUZZ_CHECK(refused.empty() == (!finger || onTheBoard), "a finger command is refused exactly off the board");
  if (refused.empty()) return;
  FUZZ_CHECK(refused.find("8 columns (0 to 7) and 10 rows (0 to 9)") != std::string::npos,
             "a refused cell names the board's size");
  FUZZ_CHECK(refused.size() <= kLongestMessage, "a refused cell's message is short");
}

// The same bytes as a script is read: every line the reader hands on is
// within the limit, and the one past it stops the reading, named and quoted
// short.
void CheckReader(std::string_view text) {
  std::istringstream in{std::string(text)};
  script::ScriptReader reader(in);
  const engine::Status launch = reader.ReadLaunch();
  std::string error = launch.error;
  std::string line;
  int number = 0;
  if (launch.ok) {
    while (reader.NextLine(line, number, error)) FUZZ_CHECK(line.size() <= script::kMaxLineBytes, "a line is bounded");
  }
  if (error.empty()) return;
  FUZZ_CHECK(error.rfind("line ", 0) == 0, "a reading error names its line");
  FUZZ_CHECK(error.size() <= kLongestMessage, "a reading error quotes only the start of its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReader(text);
  int line = 0;
  for (std::size_t start = 0; start <= text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view lineText = text.substr(start, end - start);
    const script::ParsedLine parsed = script::ParseScriptLine(lineText, line + 1);
    start = end + 1;
    FUZZ_CHECK(!(parsed.command && !parsed.error.empty()), "a line is a command or an error");
    FUZZ_CHECK(!(lineText.size() > script::kMaxLineBytes && parsed.command), "a line past the limit is refused");
    if (!parsed.error.empty()) {
      FUZZ_CHECK(Names(parsed.error, line + 1), "an error names its line");
      FUZZ_CHECK(parsed.error.size() <= kLongestMessage, "an error quotes only the start of its line");
      continue;
    }
    if (!parsed.command) continue;
    const script::Command& c = *parsed.command;
    FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= script::kMaxWaitSeconds, "a wait is bounded");
    FUZZ_CHECK(c.frames >= 0 && c.frames <= script::kMaxFrames, "frames are bounded");
    FUZZ_CHECK(std::isfinite(c.x) && std::isfinite(c.screenX) && std::isfinite(c.screenY), "positions are finite");
    CheckCell(c);

    const std::string written = script::FormatCommand(c);
    const script::ParsedLine reread = script::ParseScriptLine(written, c.line);
    FUZZ_CHECK(reread.command && *reread.command == c, "a command reads back from the line written for it");
  }
  return 0;
}
