/*
 * Measures start-up steps against an origin placed on the monotonic clock. The first call to Get
 * reads the environment variable and works out that origin: from a wall time if the value parses
 * as one, else from the kernel's record, else the present moment. Mark then collects step times
 * until FramePresented prints them all on one line and closes the list.
 */
#include "engine/core/startup_clock.h"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace engine::startup {
namespace {

using Nanos = long long;

Nanos Now(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<Nanos>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// `$EPOCHREALTIME` reads "1766534400.123456" (a comma in some locales).
bool ParseWallSeconds(std::string text, Nanos& out) {
  for (char& c : text)
    if (c == ',') c = '.';
  double seconds = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be a number of at least 1e9, so a plain "1" still turns timing on but
  // leaves the start to the kernel's record.
  if (ec != std::errc() || end != text.data() + text.size() || seconds < 1e9) return false;
  out = static_cast<Nanos>(seconds * 1e9);
  return true;
}

// Field 22 of /proc/self/stat: clock ticks from boot to the process start.
bool KernelStartSinceBoot(Nanos& out) {
  std::ifstream in("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');  // the name may hold spaces and parentheses
  if (close == std::string::npos) return false;
  std::size_t at = close + 1;
  // What follows the last parenthesis is field 3, so counting starts there. Each pass skips blanks
  // to the head of a field, then moves past it; at field 22 it stops on the first digit.
  for (int field = 3; field <= 22; ++field) {
    at = stat.find_first_not_of(' ', at);
    if (at == std::string::npos) return false;
    if (field == 22) break;
    at = stat.find(' ', at);
  }
  unsigned long long ticks = 0;
  if (std::from_chars(stat.data() + at, stat.data() + stat.size(), ticks).ec != std::errc()) return false;
  const long perSecond = sysconf(_SC_CLK_TCK);
  if (perSecond <= 0) return false;
  // At 100 ticks a second one tick is 10,000,000 ns, so 250 ticks give 2.5 s.
  out = static_cast<Nanos>(ticks) * (1'000'000'000 / perSecond);
  return true;
}

// Get fills enabled, start and origin once, inside its static initialiser, and they are only read
// afterwards. The mutex guards marks and reported, which change later.
struct State {
  bool enabled = false;
  bool reported = false;
  Nanos start = 0;  // on the monotonic clock
  const char* origin = "the process started";
  std::vector<std::pair<std::string_view, Nanos>> marks;
  std::mutex mutex;
};

State& Get() {
  static State* state = [] {
    auto* s = new State();  // never destroyed: a thread may mark during exit
    const char* value = std::getenv("BLOCKFUZE_STARTUP_TIME");
    if (!value) return s;
    s->enabled = true;
    const Nanos monotonic = Now(CLOCK_MONOTONIC);
    Nanos wallStart = 0, bootStart = 0;
    if (ParseWallSeconds(value, wallStart)) {
      // The process's age is taken on the clock its start was given in, then subtracted from the
      // monotonic reading: an age of 0.2 s at monotonic 50.0 s puts the start at 49.8 s.
      s->start = monotonic - (Now(CLOCK_REALTIME) - wallStart);
    } else if (KernelStartSinceBoot(bootStart)) {
      s->start = monotonic - (Now(CLOCK_BOOTTIME) - bootStart);
    } else {
      s->start = monotonic;
      s->origin = "its clock was first read";
    }
    return s;
  }();
  return *state;
}

double Millis(Nanos n) { return static_cast<double>(n) / 1e6; }

}  // namespace

bool Enabled() { return Get().enabled; }

void Mark(std::string_view step) {
  State& s = Get();
  if (!s.enabled) return;
  // Read before taking the lock, so a wait for another thread does not lengthen the step.
  const Nanos at = Now(CLOCK_MONOTONIC) - s.start;
  const std::lock_guard lock(s.mutex);
  if (!s.reported) s.marks.emplace_back(step, at);  // the steps after the first frame are not told
}

void FramePresented() {
  State& s = Get();
  if (!s.enabled) return;
  const Nanos at = Now(CLOCK_MONOTONIC) - s.start;
  const std::lock_guard lock(s.mutex);
  if (s.reported) return;
  s.reported = true;
  std::string steps;
  for (const auto& [step, when] : s.marks) {
    char figure[32];
    std::snprintf(figure, sizeof figure, " %.1f", Millis(when));
    steps += (steps.empty() ? " (steps ended at, in ms: " : ", ") + std::string(step) + figure;
  }
  if (!steps.empty()) steps += ")";
  std::fprintf(stderr, "startup: first frame presented %.1f ms after %s%s\n", Millis(at), s.origin, steps.c_str());
}

}  // namespace engine::startup
