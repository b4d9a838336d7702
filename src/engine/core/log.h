#pragma once
// The platform logger. Warnings and errors go to standard error; info lines
// (what the launch reports of the platform SDKs) only in verbose mode, so a
// plain run is quiet unless something is wrong. Nothing goes out while the
// logger is switched off (the game scene switches it off for the rest of the
// run); a sink, where installed (tests capture lines), takes every line in
// place of standard error.
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Info lines reach standard error too (--verbose, "?verbose" in a page's address).
  static void SetVerbose(bool verbose);
  static bool Verbose();
  // Replaces standard error as the destination; an empty function restores it.
  static void SetSink(Callback<void(LogLevel, std::string_view)> sink);
};

// Messages that must reach the person running the program (a level file that
// cannot be read, a missing display) whether or not the logger is on.
void ReportToUser(std::string_view message);

}  // namespace engine
