// A script's lines are read within bounds: a line past kMaxLineBytes stops
// the script at that line, quoting only its start, and is never held whole.
#include "app/script/script_input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script/script_command.h"
#include "app/script/script_runner.h"

namespace {

using blockfuze::app::script::kMaxLineBytes;
using blockfuze::app::script::LineRead;
using blockfuze::app::script::ParseScriptLine;
using blockfuze::app::script::ReadBoundedLine;
using blockfuze::app::script::ScriptReader;

TEST(ScriptInput, ReadsLinesUpToTheLimitAndStopsAtALongerOneWithoutTakingItAll) {
  // One '#' and kMaxLineBytes - 1 letters make exactly kMaxLineBytes bytes, the longest line still
  // accepted; `past` is a single byte more, so the two pin the limit from both sides.
  const std::string atTheLimit = "#" + std::string(kMaxLineBytes - 1, 'a');
  const std::string past = std::string(kMaxLineBytes + 1, 'b');
  const std::string huge = std::string(1 << 20, 'c');
  const struct {
    const char* name;
    std::string text;
    // The result expected of each read in turn; the last one also chooses which check follows the
    // loop.
    std::vector<LineRead> reads;
  } cases[] = {
      {"lines with and without a last newline", "state\n\nwait 1", {LineRead::Line, LineRead::Line, LineRead::Line}},
      {"a line of the limit", atTheLimit + "\nstate\n", {LineRead::Line, LineRead::Line}},
      {"one byte past the limit", "state\n" + past + "\nstate\n", {LineRead::Line, LineRead::TooLong}},
      {"a megabyte with no newline", huge, {LineRead::TooLong}},
      {"zero bytes with no newline", std::string(1 << 16, '\0'), {LineRead::TooLong}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    std::string line;
    for (const LineRead expected : c.reads) {
      ASSERT_EQ(ReadBoundedLine(in, line), expected);
      // Holds after a refused read too: one byte past the limit is enough to tell a line that is
      // too long from one that just fits.
      EXPECT_LE(line.size(), kMaxLineBytes + 1);
    }
    if (c.reads.back() == LineRead::TooLong) {
      // Nothing past the limit (and the line before it) was taken.
      in.clear();
      // tellg() answers -1 on a failed stream, which the cast would turn into a huge count, so the
      // state has to be cleared first.
      const auto taken = static_cast<std::size_t>(in.tellg());
      // With a limit of 4096 this allows 6 + 4096 + 2 = 4104 bytes, while the shortest of these
      // texts has 6 + 4097 + 7 = 4110.
      EXPECT_LE(taken, std::string("state\n").size() + kMaxLineBytes + 2);
      EXPECT_LT(taken, c.text.size());
    } else {
      // A last newline does not begin another, empty line: the read after it finds the end.
      EXPECT_EQ(ReadBoundedLine(in, line), LineRead::End);
    }
  }
}

TEST(ScriptInput, TheReaderNamesTheLongLineAndQuotesOnlyItsStart) {
  for (const bool inTheLaunchLines : {true, false}) {
    SCOPED_TRACE(inTheLaunchLines ? "among the launch lines" : "after them");
    // The long line comes second either way, so both paths must give the same message.
    std::istringstream in(std::string(inTheLaunchLines ? "launch --seed 1\n" : "state\n") + "wait 1" +
                          std::string(100000, '0') + "\nstate\n");
    ScriptReader reader(in);
    std::string error;
    std::string text;
    int line = 0;
    const engine::Status launch = reader.ReadLaunch();
    if (inTheLaunchLines) {
      EXPECT_FALSE(launch.ok);
      error = launch.error;
    } else {
      ASSERT_TRUE(launch.ok) << launch.error;
      ASSERT_TRUE(reader.NextLine(text, line, error));
      EXPECT_FALSE(reader.NextLine(text, line, error));
    }
    // The quote keeps 40 bytes, the 6 of "wait 1" and 34 zeros, before the ellipsis.
    EXPECT_EQ(error,
              "line 2: a line is at most 4096 bytes; this one starts 'wait 1" + std::string(34, '0') + "\u2026'");
  }
}

TEST(ScriptParser, ALongLineIsRefusedQuotingOnlyItsStart) {
  const std::string comment = "# " + std::string(kMaxLineBytes, 'x');
  // This name and the wait below stay under the line limit, so they reach the parser's own errors,
  // which must shorten their quotes as well.
  const std::string longName = "jump" + std::string(1000, 'p');
  const std::string longWait = "wait 1 " + std::string(3000, '2');
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {comment,
       "line 3: a line is at most 4096 bytes; this one starts '# xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026'"},
      {longName, "line 3: unknown command 'jumppppppppppppppppppppppppppppppppppppp\u2026'"},
      {longWait, "line 3: expected 'wait SECONDS', got 'wait 1 222222222222222222222222222222222\u2026'"},
      {"tap \x01\x02 3", "line 3: expected 'tap COLUMN ROW', got 'tap ?? 3'"},
  };
  for (const auto& c : cases) {
    // The 3 is only the line number the messages should carry.
    const auto parsed = ParseScriptLine(c.text, 3);
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error, c.message);
  }
  EXPECT_TRUE(ParseScriptLine("#" + std::string(kMaxLineBytes - 1, 'x'), 3).error.empty());
}

}  // namespace
