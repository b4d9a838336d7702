// The timing line of the timed start-up command: with BLOCKFUZE_STARTUP_TIME
// set, the windowed game (SDL's dummy video driver) prints one line at its
// first presented frame, from the start the variable names or the kernel's,
// with the steps in the order they ended; unset, nothing.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/run_binary.h"

namespace {

std::string WallSecondsNow() {
  timeval now{};
  gettimeofday(&now, nullptr);
  char text[40];
  std::snprintf(text, sizeof text, "%ld.%06ld", static_cast<long>(now.tv_sec), static_cast<long>(now.tv_usec));
  return text;
}

TEST(StartupTime, TheFirstPresentedFrameIsReportedOnceWithItsSteps) {
  struct Case {
    const char* name;
    std::optional<std::string> value;
  };
  const Case cases[] = {{"a wall-clock start", WallSecondsNow()}, {"the kernel's start", "1"}, {"unset", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder home;
    std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + home.path().string();
    if (c.value) env += " BLOCKFUZE_STARTUP_TIME=" + *c.value;
    // RunBinary puts the binary first; the variables go through env(1).
    const auto run = testing_support::RunBinary("--frames 3 --memory-prefs", "env " + env);
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string head = "startup: first frame presented ";
    const std::size_t at = run.err.find(head);
    if (!c.value) {
      EXPECT_EQ(at, std::string::npos) << run.err;
      continue;
    }
    ASSERT_NE(at, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("startup:", at + 1), std::string::npos) << "once only:\n" << run.err;
    const std::string line = run.err.substr(at + head.size(), run.err.find('\n', at) - at - head.size());
    char* rest = nullptr;
    const double presented = std::strtod(line.c_str(), &rest);
    EXPECT_GT(presented, 0);
    EXPECT_LT(presented, 60'000);
    const std::string middle = " ms after the process started (steps ended at, in ms: ";
    ASSERT_EQ(std::string(rest).rfind(middle, 0), 0u) << line;
    ASSERT_EQ(line.back(), ')') << line;

    // "main 7.6, video 33.2, ...": names in the order the steps ended.
    std::vector<std::string> names;
    double last = 0;
    std::string steps(rest + middle.size());
    steps.back() = ',';
    for (std::size_t from = 0, comma; (comma = steps.find(',', from)) != std::string::npos; from = comma + 2) {
      const std::string step = steps.substr(from, comma - from);
      const std::size_t space = step.rfind(' ');
      ASSERT_NE(space, std::string::npos) << line;
      names.push_back(step.substr(0, space));
      const double end = std::stod(step.substr(space + 1));
      EXPECT_GE(end + 0.05, last) << line;  // printed to 0.1 ms
      last = end;
    }
    EXPECT_LE(last, presented + 0.05);
    const std::vector<std::string> expected{"main", "video", "window", "renderer", "runtime", "scene", "drawn"};
    EXPECT_EQ(names, expected) << steps;
  }
}

}  // namespace
