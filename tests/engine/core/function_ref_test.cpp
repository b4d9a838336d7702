#include "engine/core/function_ref.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int CallTwice(engine::FunctionRef<int(int)> f, int x) { return f(f(x)); }

// The callable is borrowed, not copied: its state changes where it lives.
TEST(FunctionRef, CallsTheBorrowedCallableItselfAndPassesItsResultBack) {
  int calls = 0;
  auto addTen = [&calls](int x) {
    ++calls;
    return x + 10;
  };
  EXPECT_EQ(CallTwice(addTen, 1), 21);
  EXPECT_EQ(calls, 2);

  struct Counter {
    int count = 0;
    int operator()(int x) { return x + ++count; }
  } counter;
  EXPECT_EQ(CallTwice(counter, 0), 3);  // 0 + 1, then 1 + 2
  EXPECT_EQ(counter.count, 2);
}

// An argument taken by reference reaches the callable as that reference; one
// taken by value arrives whole; a const callable is called as one.
TEST(FunctionRef, ForwardsReferenceAndValueArguments) {
  std::string text = "ab";
  const auto appendC = [](std::string& s) { s += "c"; };
  const engine::FunctionRef<void(std::string&)> append = appendC;
  append(text);
  EXPECT_EQ(text, "abc");

  std::string moved;
  auto take = [&moved](std::string s) { moved = std::move(s); };
  const engine::FunctionRef<void(std::string)> takeRef = take;
  takeRef(std::string(100, 'x'));
  EXPECT_EQ(moved, std::string(100, 'x'));

  const auto constCallable = [](int a, int b) { return a * b; };
  const engine::FunctionRef<int(int, int)> multiply = constCallable;
  EXPECT_EQ(multiply(6, 7), 42);
}

}  // namespace
