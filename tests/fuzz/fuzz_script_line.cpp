// The script reader on any bytes, line by line: never a crash or a sanitizer
// report; a line is a command or an error naming its line, never both; and
// every command reads back from the line a recording writes for it.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/script/script_command.h"
#include "fuzz/fuzz_check.h"

namespace script = blockfuze::app::script;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int line = 0;
  for (std::size_t start = 0; start <= text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const script::ParsedLine parsed = script::ParseScriptLine(text.substr(start, end - start), line + 1);
    start = end + 1;
    FUZZ_CHECK(!(parsed.command && !parsed.error.empty()), "a line is a command or an error");
    if (!parsed.error.empty()) {
      FUZZ_CHECK(parsed.error.rfind("line " + std::to_string(line + 1) + ": ", 0) == 0, "an error names its line");
      continue;
    }
    if (!parsed.command) continue;
    const script::Command& c = *parsed.command;
    FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= script::kMaxWaitSeconds, "a wait is bounded");
    FUZZ_CHECK(c.frames >= 0 && c.frames <= script::kMaxFrames, "frames are bounded");
    FUZZ_CHECK(std::isfinite(c.x) && std::isfinite(c.screenX) && std::isfinite(c.screenY), "positions are finite");

    const std::string written = script::FormatCommand(c);
    const script::ParsedLine reread = script::ParseScriptLine(written, c.line);
    FUZZ_CHECK(reread.command && *reread.command == c, "a command reads back from the line written for it");
  }
  return 0;
}
