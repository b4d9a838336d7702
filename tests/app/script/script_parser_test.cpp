// Reading the lines of a play script: every command with its arguments,
// comments and blank lines, and the messages for malformed lines.
#include <gtest/gtest.h>

#include "app/script/script_command.h"

namespace {

using blockfuze::app::script::CommandKind;
using blockfuze::app::script::ParseScriptLine;

TEST(ScriptParser, ReadsEveryCommand) {
  struct Case {
    const char* text;
    CommandKind kind;
    double seconds = 0;
    int column = 0, row = 0;
    double x = 0;
    int target = 0;
    const char* name = "";
    int index = -1;
  };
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
    const auto parsed = ParseScriptLine(c.text, 4);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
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
    EXPECT_EQ(cmd.index.value_or(-1), c.index);
  }
}

TEST(ScriptParser, BlankAndCommentLinesAreNoCommands) {
  for (const char* text : {"", "   ", "# a comment", "\t# indented comment", "\r"}) {
    const auto parsed = ParseScriptLine(text, 1);
    EXPECT_FALSE(parsed.command) << text;
    EXPECT_TRUE(parsed.error.empty()) << text;
  }
}

TEST(ScriptParser, AMalformedLineIsRefusedWithItsNumber) {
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
  };
  for (const auto& c : cases) {
    const auto parsed = ParseScriptLine(c.text, 7);
    EXPECT_FALSE(parsed.command) << c.text;
    EXPECT_EQ(parsed.error, c.message);
  }
}

}  // namespace
