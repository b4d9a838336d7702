#pragma once
// Start-up timing for the timed start-up command (README, "Tests"). With
// BLOCKFUZE_STARTUP_TIME set, the first presented frame prints one line on
// standard error: how many milliseconds after the process started it was
// shown, and when each marked step of the start-up ended. Unset, every call
// is a no-op that reads no clock. Diagnostics only: nothing in the game reads
// these times.
//
// The process start is the variable's value when it is a wall-clock time in
// seconds (`$EPOCHREALTIME` of the shell that then execs the game, exact to
// the microsecond); otherwise the kernel's start time of the process, which
// it keeps in 10 ms ticks (so a figure may read up to 10 ms long).
#include <string_view>

namespace engine::startup {

// Whether the variable was set; read once.
bool Enabled();
// Notes that `step` has just ended, until the line is printed. Any thread;
// `step` must outlive the run (a literal).
void Mark(std::string_view step);
// The first call prints the line; later calls do nothing.
void FramePresented();

}  // namespace engine::startup
