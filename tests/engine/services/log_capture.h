#pragma once
// Collects log lines for the life of the object (with the logger switched on),
// then puts the previous logger state back.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() : wasEnabled_(engine::Log::Enabled()) {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) lines_.emplace_back(line);
    });
  }
  ~LogCapture() {
    engine::Log::SetSink({});
    engine::Log::SetEnabled(wasEnabled_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Warnings and errors, in order.
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  bool wasEnabled_;
  std::vector<std::string> lines_;
};

}  // namespace testing_support
