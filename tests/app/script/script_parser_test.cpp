// Reading the lines of a play script: every command with its arguments,
// comments and blank lines, and the messages for malformed lines.
#include <gtest/gtest.h>

#include "app/script/script_command.h"

namespace {

using blockfuze::app::script::CommandKind;
using blockfuze::app::script::FormatCommand;
using blockfuze::app::script::ParseScriptLine;

// Each row names the fields its line should set; the others keep the defaults below, and the test
// checks those too. A parser that put a number in the wrong field would fail here.
TEST(ScriptParser, ReadsEveryCommand) {
  struct Case {
    const char* text;
    CommandKind kind;
    double seconds = 0;
    int column = 0, row = 0;
    double x = 0;
    int target = 0;
    const char* name = "";
    // Stands for no index, which the parsed command holds as an empty optional. It cannot clash
    // with a real one, as a negative index is refused.
    int index = -1;
  };
  // Rows may be negative, as in "down 3 -1", and the bracketed number is split from the name:
  // _thunderSelectionButtons[2] gives the plain name and index 2. Leading blanks and a trailing
  // comment are dropped.
  const Case cases[] = {
      {.text = "wait 1.5", .kind = CommandKind::Wait, .seconds = 1.5},
      {.text = "wait 0", .kind = CommandKind::Wait},
      {.text = "settle", .kind = CommandKind::Settle},
      {.text = "down 3 -1", .kind = CommandKind::Down, .column = 3, .row = -1},
      {.text = "move -0.25", .kind = CommandKind::Move, .x = -0.25},
      {.text = "up", .kind = CommandKind::Up},
      {.text = "drag 0 2 5", .kind = CommandKind::Drag, .column = 0, .row = 2, .target = 5},
      {.text = "tap 6 0", .kind = CommandKind::Tap, .column = 6},
      {.text = "click _nextLevelButton", .kind = CommandKind::Click, .name = "_nextLevelButton"},
      {.text = "click PlayButton", .kind = CommandKind::Click, .name = "PlayButton"},
      {.text = "click _thunderSelectionButtons[2]",
       .kind = CommandKind::Click,
       .name = "_thunderSelectionButtons",
       .index = 2},
      {.text = "restart", .kind = CommandKind::Restart},
      {.text = "state", .kind = CommandKind::State},
      {.text = "  \tdrag 1 1 2   # trailing comment", .kind = CommandKind::Drag, .column = 1, .row = 1, .target = 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The parser sees one line at a time and cannot know its place, so the caller passes the
    // number, and the command must carry it.
    const auto parsed = ParseScriptLine(c.text, 4);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // A line without a command gives no error either, so this is checked separately before the
    // command is read.
    ASSERT_TRUE(parsed.command);
    const auto& cmd = *parsed.command;
    EXPECT_EQ(cmd.kind, c.kind);
    EXPECT_EQ(cmd.line, 4);
    EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
    EXPECT_EQ(cmd.column, c.column);
    EXPECT_EQ(cmd.row, c.row);
    EXPECT_DOUBLE_EQ(cmd.x, c.x);
    EXPECT_EQ(cmd.targetColumn, c.target);
    EXPECT_EQ(cmd.name, c.name);
    // Turns an absent index into the table's -1, so one comparison serves both kinds of row.
    EXPECT_EQ(cmd.index.value_or(-1), c.index);
  }
}

// A recording is written with FormatCommand and read with ParseScriptLine:
// each line must come back as the command it was written for, with numbers
// exact to the last bit.
TEST(ScriptParser, EveryCommandReadsBackFromTheLineWrittenForIt) {
  // The two columns differ where the writer normalises: runs of blanks and tabs become one space,
  // and 1e6 comes out as 1e+06.
  const struct {
    const char* text;
    const char* written;  // the canonical line
  } cases[] = {
      {"wait 1.5", "wait 1.5"},
      {"settle", "settle"},
      {"down 3 -1", "down 3 -1"},
      {"move -0.25", "move -0.25"},
      {"drag 0 2 5", "drag 0 2 5"},
      {"tap 6 0", "tap 6 0"},
      {"click _thunderSelectionButtons[2]", "click _thunderSelectionButtons[2]"},
      {"restart", "restart"},
      {"launch  --seed 7\t--pref Level=5", "launch --seed 7 --pref Level=5"},
      {"frames 74 0.016666668", "frames 74 0.016666668"},
      {"frames 1 0.1", "frames 1 0.1"},
      {"touch down 1 126.72174 609.5283", "touch down 1 126.72174 609.5283"},
      {"touch move 0 -5 1e6", "touch move 0 -5 1e+06"},
      {"touch up 3", "touch up 3"},
      {"key escape", "key escape"},
      {"shown 0", "shown 0"},
      {"shown 1", "shown 1"},
      {"screen 360 640", "screen 360 640"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseScriptLine(c.text, 2);
    ASSERT_TRUE(parsed.command) << parsed.error;
    // Checks the text itself, so that a change of the recording's format is noticed even if it
    // still reads back correctly.
    EXPECT_EQ(FormatCommand(*parsed.command), c.written);
    // Read with the same line number as the first time, so that the two commands cannot differ in
    // that field.
    const auto reread = ParseScriptLine(FormatCommand(*parsed.command), 2);
    ASSERT_TRUE(reread.command) << reread.error;
    // The commands are compared whole, which also covers fields the written line might have lost.
    EXPECT_EQ(*reread.command, *parsed.command);
  }
  // Odd lengths of a frame survive exactly, as a window's frames have them.
  for (const double seconds : {0.0166666675359010696, 0.0333333350718021393, 1e-7}) {
    // A valid line supplies the command, and the length is then set directly. This way the number
    // under test passes through the parser once, after it was written, and not before.
    auto frame = ParseScriptLine("frames 1 0", 1);
    frame.command->frameSeconds = seconds;
    // Exact equality on purpose: EXPECT_DOUBLE_EQ would let the last bits differ, and over many
    // replayed frames such differences could add up.
    EXPECT_EQ(ParseScriptLine(FormatCommand(*frame.command), 1).command->frameSeconds, seconds);
  }
}

// Neither a command nor an error is the sign for a line to skip, so a caller has to look at both.
// The lone carriage return is what a blank line of a file with Windows line endings leaves.
TEST(ScriptParser, BlankAndCommentLinesAreNoCommands) {
  for (const char* text : {"", "   ", "# a comment", "\t# indented comment", "\r"}) {
    const auto parsed = ParseScriptLine(text, 1);
    EXPECT_FALSE(parsed.command) << text;
    EXPECT_TRUE(parsed.error.empty()) << text;
  }
}

// The messages are compared in full, with the number given by the caller, the expected form and
// the line as it was read. Blanks are folded in that quote, so "up   2" is reported as 'up 2'.
TEST(ScriptParser, AMalformedLineIsRefusedWithItsNumber) {
  // Besides wrong words and counts of arguments, some rows are well formed but out of range: 0 or
  // 216001 frames, a frame of 0.2 seconds where 0.1 is accepted above, a touch at 2e6 where 1e6 is
  // accepted, and a screen 32 wide. They get the same message as a misspelt line, without naming
  // the limit.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"jump 1", "line 7: unknown command 'jump'"},
      {"Wait 1", "line 7: unknown command 'Wait'"},
      {"wait", "line 7: expected 'wait SECONDS', got 'wait'"},
      {"wait -1", "line 7: expected 'wait SECONDS', got 'wait -1'"},
      {"wait soon", "line 7: expected 'wait SECONDS', got 'wait soon'"},
      {"wait 1 2", "line 7: expected 'wait SECONDS', got 'wait 1 2'"},
      {"down 1", "line 7: expected 'down COLUMN ROW', got 'down 1'"},
      {"down 1 2.5", "line 7: expected 'down COLUMN ROW', got 'down 1 2.5'"},
      {"move", "line 7: expected 'move X', got 'move'"},
      {"move inf", "line 7: expected 'move X', got 'move inf'"},
      {"drag 1 2", "line 7: expected 'drag COLUMN ROW TO_COLUMN', got 'drag 1 2'"},
      {"drag 1 2 3.5", "line 7: expected 'drag COLUMN ROW TO_COLUMN', got 'drag 1 2 3.5'"},
      {"tap x y", "line 7: expected 'tap COLUMN ROW', got 'tap x y'"},
      {"click", "line 7: expected 'click NAME or click NAME[i]', got 'click'"},
      {"click 2button", "line 7: expected 'click NAME or click NAME[i]', got 'click 2button'"},
      {"click list[]", "line 7: expected 'click NAME or click NAME[i]', got 'click list[]'"},
      {"click list[-1]", "line 7: expected 'click NAME or click NAME[i]', got 'click list[-1]'"},
      {"click list[1", "line 7: expected 'click NAME or click NAME[i]', got 'click list[1'"},
      {"state now", "line 7: expected 'state', got 'state now'"},
      {"up   2", "line 7: expected 'up', got 'up 2'"},
      {"launch", "line 7: expected 'launch OPTION...', got 'launch'"},
      {"frames 0 0.01", "line 7: expected 'frames N DT', got 'frames 0 0.01'"},
      {"frames 216001 0", "line 7: expected 'frames N DT', got 'frames 216001 0'"},
      {"frames 2 0.2", "line 7: expected 'frames N DT', got 'frames 2 0.2'"},
      {"frames 2 -0.01", "line 7: expected 'frames N DT', got 'frames 2 -0.01'"},
      {"touch down 1 5", "line 7: expected 'touch down|move ID X Y or touch up ID', got 'touch down 1 5'"},
      {"touch move 1 2e6 5", "line 7: expected 'touch down|move ID X Y or touch up ID', got 'touch move 1 2e6 5'"},
      {"touch up 1 5 5", "line 7: expected 'touch down|move ID X Y or touch up ID', got 'touch up 1 5 5'"},
      {"touch hold 1 5 5", "line 7: expected 'touch down|move ID X Y or touch up ID', got 'touch hold 1 5 5'"},
      {"key enter", "line 7: expected 'key escape', got 'key enter'"},
      {"shown yes", "line 7: expected 'shown 0|1', got 'shown yes'"},
      {"screen 540x960", "line 7: expected 'screen WIDTH HEIGHT', got 'screen 540x960'"},
      {"screen 32 960", "line 7: expected 'screen WIDTH HEIGHT', got 'screen 32 960'"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseScriptLine(c.text, 7);
    // A refused line must not also hand back a half-read command that a caller might run.
    EXPECT_FALSE(parsed.command) << c.text;
    EXPECT_EQ(parsed.error, c.message);
  }
}

}  // namespace
