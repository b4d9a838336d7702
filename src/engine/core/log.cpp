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

namespace {

// One write per line, so lines of two threads never mix; no formatting
// call, which would bring the C library's number printing along.
void WriteLine(std::string_view tag, std::string_view message) {
  std::string line;
  line.reserve(tag.size() + message.size() + 1);
  line.append(tag).append(message).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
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
  WriteLine(tag, message);
}

void Log::SetEnabled(bool value) { enabled = value; }
bool Log::Enabled() { return enabled; }
void Log::SetVerbose(bool value) { verbose = value; }
bool Log::Verbose() { return verbose; }
void Log::SetSink(Callback<void(LogLevel, std::string_view)> sink) { Sink() = std::move(sink); }

void ReportToUser(std::string_view message) { WriteLine("blockfuze: ", message); }

}  // namespace engine
