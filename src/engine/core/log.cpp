#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
bool enabled = true;
bool verbose = false;
Callback<void(LogLevel, std::string_view)>& Sink() {
  static Callback<void(LogLevel, std::string_view)> sink;
  return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (!enabled) return;
  if (auto& sink = Sink()) {
    sink(level, message);
    return;
  }
  if (level == LogLevel::Info && !verbose) return;
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool value) { enabled = value; }
bool Log::Enabled() { return enabled; }
void Log::SetVerbose(bool value) { verbose = value; }
bool Log::Verbose() { return verbose; }
void Log::SetSink(Callback<void(LogLevel, std::string_view)> sink) { Sink() = std::move(sink); }

void ReportToUser(std::string_view message) {
  std::fprintf(stderr, "blockfuze: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine
