#pragma once
// The platform logger. Lines go to standard error unless the logger is
// switched off (the game scene switches it off for the rest of the run) or a
// sink is installed (tests capture lines).
#include <functional>
#include <string>
#include <string_view>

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
  // Replaces standard error as the destination; an empty function restores it.
  static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

// Messages that must reach the person running the program (a level file that
// cannot be read, a missing display) whether or not the logger is on.
void ReportToUser(std::string_view message);

}  // namespace engine
