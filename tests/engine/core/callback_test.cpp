#include "engine/core/callback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/log_capture.h"

namespace {

using engine::Callback;

int Twice(int x) { return 2 * x; }

// Counts the copies of a capture alive, so a callback that ends one twice, or
// never, shows. `Bytes` pads it to a size.
template <std::size_t Bytes>
struct Counted {
  struct Tally {
    int alive = 0;
  };
  std::shared_ptr<Tally> tally;
  std::array<unsigned char, Bytes> padding{};

  explicit Counted(std::shared_ptr<Tally> t) : tally(std::move(t)) { ++tally->alive; }
  Counted(const Counted& other) : tally(other.tally), padding(other.padding) { ++tally->alive; }
  Counted(Counted&& other) noexcept : tally(other.tally), padding(other.padding) { ++tally->alive; }
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --tally->alive; }
  int operator()(int x) const { return x + static_cast<int>(padding.size()); }
};
using SmallCounted = Counted<1>;    // fits inside the callback with its pointer
using LargeCounted = Counted<256>;  // lives on the heap

// Captures from none to well past the inline room; each adds its own bytes to
// the argument, so a call that reached the wrong bytes would show.
TEST(Callback, CallsThroughCapturesOfEverySize) {
  const std::array<int, 3> three = {1, 2, 3};  // 12 bytes: inside
  const std::array<void*, 3> pointers = {};    // the inline room exactly
  std::array<int, 64> many{};                  // 256 bytes: on the heap
  std::iota(many.begin(), many.end(), 0);      // 0 + 1 + ... + 63 = 2016
  const std::string text(40, 'x');             // a capture that owns memory
  struct Case {
    const char* name;
    Callback<int(int)> callback;
    int argument;
    int expected;
  };
  Case cases[] = {
      {"no capture", [](int x) { return x + 1; }, 1, 2},
      {"a function", Twice, 21, 42},
      {"three ints", [three](int x) { return x + three[0] + three[1] + three[2]; }, 4, 10},
      {"three pointers", [pointers](int x) { return x + (pointers[2] == nullptr ? 5 : 0); }, 0, 5},
      {"64 ints", [many](int x) { return x + std::accumulate(many.begin(), many.end(), 0); }, 1, 2017},
      {"a string", [text](int x) { return x + static_cast<int>(text.size()); }, 2, 42},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.callback);
    EXPECT_EQ(c.callback(c.argument), c.expected);
    EXPECT_EQ(c.callback(c.argument), c.expected);  // calling does not use it up
  }
}

// A mutable capture keeps its state from call to call, and moving the
// callback carries that state along.
TEST(Callback, KeepsAMutableCaptureStateAcrossCallsAndMoves) {
  std::array<long, 8> big{};  // pushes the counter to the heap
  struct Case {
    const char* name;
    Callback<int()> counter;
  };
  Case cases[] = {
      {"inside", [n = 0]() mutable { return ++n; }},
      {"on the heap", [n = 0, big]() mutable { return ++n + static_cast<int>(big[0]); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.counter(), 1);
    EXPECT_EQ(c.counter(), 2);
    Callback<int()> moved = std::move(c.counter);
    EXPECT_EQ(moved(), 3);
  }
}

// A move hands the callable over whole: the moved-from callback reads empty
// and the capture is neither copied nor ended on the way.
template <class Capture>
void CheckMoves() {
  auto tally = std::make_shared<typename Capture::Tally>();
  {
    Callback<int(int)> first = Capture(tally);
    ASSERT_EQ(tally->alive, 1);
    const int expected = first(1);

    Callback<int(int)> second = std::move(first);
    EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): the moved-from state is defined
    ASSERT_TRUE(second);
    EXPECT_EQ(second(1), expected);
    EXPECT_EQ(tally->alive, 1);

    Callback<int(int)> third;
    third = std::move(second);
    EXPECT_FALSE(second);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(third(1), expected);
    EXPECT_EQ(tally->alive, 1);

    Callback<int(int)>& same = third;
    third = std::move(same);  // moving onto itself keeps it
    EXPECT_TRUE(third);
    EXPECT_EQ(tally->alive, 1);
  }
  EXPECT_EQ(tally->alive, 0);
}

TEST(Callback, MovingHandsTheCallableOverAndLeavesTheSourceEmpty) {
  {
    SCOPED_TRACE("inside");
    CheckMoves<SmallCounted>();
  }
  {
    SCOPED_TRACE("on the heap");
    CheckMoves<LargeCounted>();
  }
}

// Every capture is ended once and only once, however the callback lets it go.
template <class Capture>
void CheckEnds() {
  using Tally = typename Capture::Tally;
  struct Way {
    const char* name;
    std::function<void(const std::shared_ptr<Tally>&)> run;
  };
  const Way ways[] = {
      {"goes out of scope", [](const auto& t) { Callback<int(int)> c = Capture(t); }},
      {"is cleared",
       [](const auto& t) {
         Callback<int(int)> c = Capture(t);
         c = nullptr;
         EXPECT_EQ(t->alive, 0);
         EXPECT_FALSE(c);
       }},
      {"is given another",
       [](const auto& t) {
         Callback<int(int)> c = Capture(t);
         c = [](int x) { return x; };
         EXPECT_EQ(t->alive, 0);
         EXPECT_EQ(c(7), 7);
       }},
      {"moves about in a growing vector",
       [](const auto& t) {
         std::vector<Callback<int(int)>> many;
         for (int i = 0; i < 20; ++i) many.emplace_back(Capture(t));
         EXPECT_EQ(t->alive, 20);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    auto tally = std::make_shared<Tally>();
    way.run(tally);
    EXPECT_EQ(tally->alive, 0);  // none left over, none ended twice (alive would go below 0)
  }
}

TEST(Callback, EndsEveryCaptureExactlyOnce) {
  {
    SCOPED_TRACE("inside");
    CheckEnds<SmallCounted>();
  }
  {
    SCOPED_TRACE("on the heap");
    CheckEnds<LargeCounted>();
  }
}

// A capture whose end reaches back for the callback that held it finds that
// callback empty already, not half ended.
TEST(Callback, IsEmptyWhileItsCaptureEnds) {
  struct Reporter {
    Callback<void()>* holder;
    bool* sawEmpty;
    Reporter(Callback<void()>* h, bool* s) : holder(h), sawEmpty(s) {}
    Reporter(Reporter&& other) noexcept : holder(std::exchange(other.holder, nullptr)), sawEmpty(other.sawEmpty) {}
    ~Reporter() {
      if (holder) *sawEmpty = !*holder;
    }
    void operator()() const {}
  };
  bool sawEmpty = false;
  Callback<void()> callback;
  callback = Reporter(&callback, &sawEmpty);
  callback = nullptr;
  EXPECT_TRUE(sawEmpty);
}

// An empty callback, however it came empty, refuses a call: one error line,
// nothing done, and a value-initialised result.
TEST(Callback, RefusesACallWhenEmpty) {
  int (*noFunction)(int) = nullptr;
  Callback<int(int)> moved = [](int x) { return x; };
  Callback<int(int)> taker = std::move(moved);
  struct Case {
    const char* name;
    const Callback<int(int)>& callback;
  };
  const Callback<int(int)> defaulted;
  const Callback<int(int)> fromNull = nullptr;
  const Callback<int(int)> fromNullFunction = noFunction;
  const Case cases[] = {
      {"default", defaulted},
      {"from nullptr", fromNull},
      {"from a null function pointer", fromNullFunction},
      {"moved from", moved},  // NOLINT(bugprone-use-after-move)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    EXPECT_FALSE(c.callback);
    EXPECT_EQ(c.callback(5), 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"an empty callback was called; nothing was done"});
  }

  testing_support::LogCapture log;
  const Callback<std::string()> noText;
  EXPECT_EQ(noText(), "");
  const Callback<void(int)> noAction;
  noAction(1);
  EXPECT_EQ(log.lines().size(), 2U);
}

// A result given by reference has no safe stand-in: the program ends.
TEST(CallbackDeathTest, EndsTheProgramOnAnEmptyCallForAReference) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Callback<int&()> empty;
  EXPECT_DEATH(empty(), "an empty callback was called");
}

// Arguments by reference reach the callable as that reference; one by value
// arrives whole; a result is converted to the callback's; a callable whose
// result the callback has no use for is called all the same.
TEST(Callback, ForwardsArgumentsAndResults) {
  std::string text = "ab";
  const Callback<void(std::string&)> append = [](std::string& s) { s += "c"; };
  append(text);
  EXPECT_EQ(text, "abc");

  std::string taken;
  const Callback<void(std::string)> take = [&taken](std::string s) { taken = std::move(s); };
  take(std::string(100, 'x'));
  EXPECT_EQ(taken, std::string(100, 'x'));

  int value = 1;
  const Callback<int&()> reference = [&value]() -> int& { return value; };
  reference() = 9;
  EXPECT_EQ(value, 9);

  int calls = 0;
  const Callback<void()> dropsItsResult = [&calls] { return ++calls; };
  dropsItsResult();
  EXPECT_EQ(calls, 1);

  const Callback<double(int)> widens = [](int x) { return x * 2; };
  EXPECT_EQ(widens(3), 6.0);

  // A callback holding a move-only capture, itself held by another.
  auto owned = std::make_unique<int>(4);
  Callback<int()> inner = [p = std::move(owned)] { return *p; };
  const Callback<int()> outer = [inner = std::move(inner)] { return inner() + 1; };
  EXPECT_EQ(outer(), 5);
}

}  // namespace
