// A recorder hears every call into the input once, in order, as it was made:
// a replay that makes the same calls must get the same events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::InputCall;

std::string Describe(const InputCall& call) {
  switch (call.kind) {
    case InputCall::Kind::Press:
      return "press " + std::to_string(call.id) + " " + std::to_string(static_cast<int>(call.screen.x));
    case InputCall::Kind::Move:
      return "move " + std::to_string(call.id) + " " + std::to_string(static_cast<int>(call.screen.x));
    case InputCall::Kind::Release:
      return "release " + std::to_string(call.id);
    case InputCall::Kind::Key:
      return "key";
    case InputCall::Kind::AppShown:
      return call.shown ? "shown" : "hidden";
  }
  return "?";
}

TEST(InputObserver, HearsEveryCallOnceInOrderAndAReplayOfThemGivesTheSameEvents) {
  Input recorded;
  std::vector<InputCall> calls;
  recorded.SetObserver([&calls](const InputCall& call) { calls.push_back(call); });
  recorded.Move(0, {5, 5});  // a hovering mouse: no event, but the pointer moves
  recorded.Press(1, {10, 10});
  recorded.Press(1, {20, 10});  // already down: taken as a move, heard as the press it was
  recorded.Move(1, {30, 10});
  recorded.Release(1);
  recorded.Release(1);  // not down any more
  recorded.PressKey(engine::Key::Escape);
  recorded.ReportAppShown(false);
  recorded.ReportAppShown(true);

  std::vector<std::string> heard;
  for (const InputCall& call : calls) heard.push_back(Describe(call));
  EXPECT_EQ(heard, (std::vector<std::string>{"move 0 5", "press 1 10", "press 1 20", "move 1 30", "release 1",
                                             "release 1", "key", "hidden", "shown"}));

  Input replayed;
  for (const InputCall& call : calls) {
    switch (call.kind) {
      case InputCall::Kind::Press:
        replayed.Press(call.id, call.screen);
        break;
      case InputCall::Kind::Move:
        replayed.Move(call.id, call.screen);
        break;
      case InputCall::Kind::Release:
        replayed.Release(call.id);
        break;
      case InputCall::Kind::Key:
        replayed.PressKey(call.key);
        break;
      case InputCall::Kind::AppShown:
        replayed.ReportAppShown(call.shown);
        break;
    }
  }
  const auto a = recorded.TakeEvents(), b = replayed.TakeEvents();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].id, b[i].id);
    EXPECT_EQ(a[i].phase, b[i].phase);
    EXPECT_EQ(a[i].screen.x, b[i].screen.x);
  }
  EXPECT_EQ(recorded.TakeAppShownReports(), replayed.TakeAppShownReports());
}

}  // namespace
