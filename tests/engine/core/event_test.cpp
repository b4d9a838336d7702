/*
 * Checks how an event keeps and calls its handlers, which are either an object with a member
 * function or a callable known by the Id that Add returns. Handlers append to a list or raise a
 * counter, so the expected values show who ran, how often and in what order. The later tests
 * change the event from inside its own handlers.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Other stores the negated value, so one list shows which of the two handlers ran: Invoke(3)
// leaves 3 or -3.
struct Listener {
  std::vector<int> got;
  void On(int v) { got.push_back(v); }
  void Other(int v) { got.push_back(-v); }
};

TEST(Event, MemberHandlersAreRemovedByNamingThemAgain) {
  engine::Event<int> ev;
  Listener a, b;
  ev.Add(&a, &Listener::On);
  ev.Add(&a, &Listener::Other);
  ev.Add(&b, &Listener::On);
  EXPECT_TRUE(ev.Remove(&a, &Listener::On));
  // The second removal finds nothing and returns false; a's Other handler and b's On handler must
  // stay.
  EXPECT_FALSE(ev.Remove(&a, &Listener::On));
  ev.Invoke(3);
  EXPECT_EQ(a.got, (std::vector<int>{-3}));
  EXPECT_EQ(b.got, (std::vector<int>{3}));
}

TEST(Event, AddingTwiceCallsTwiceAndRemoveTakesOne) {
  engine::Event<int> ev;
  Listener a;
  ev.Add(&a, &Listener::On);
  ev.Add(&a, &Listener::On);
  ev.Invoke(1);
  ev.Remove(&a, &Listener::On);
  ev.Invoke(2);
  EXPECT_EQ(a.got, (std::vector<int>{1, 1, 2}));
}

TEST(Event, ChangesDuringARaiseAreSafe) {
  engine::Event<> ev;
  std::vector<std::string> calls;
  // Declared ahead of the handlers, which capture them by reference and read them when the event
  // is raised.
  engine::Event<>::Id second = 0, third = 0;
  ev.Add([&] {
    calls.push_back("first");
    ev.Remove(second);                          // removed before its turn: not called
    ev.Add([&] { calls.push_back("added"); });  // called from the next raise
  });
  second = ev.Add([&] { calls.push_back("second"); });
  third = ev.Add([&] {
    calls.push_back("third");
    ev.Remove(third);  // removing itself while running
  });
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

// The handler empties the event that is calling it, so n stays 1.
TEST(Event, RemoveAllDuringRaiseStopsTheRest) {
  engine::Event<> ev;
  int n = 0;
  ev.Add([&] {
    ++n;
    ev.RemoveAll();
  });
  ev.Add([&] { ++n; });
  ev.Invoke();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(ev.Empty());
}

}  // namespace
