#pragma once
// Collects log lines for the life of the object (with the logger switched on),
// then puts the previous logger state back.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogCapture {
 public:
  struct Entry {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture() : wasEnabled_(engine::Log::Enabled()) {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      entries_.push_back({level, std::string(line)});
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
  // Every line, information included, with its level, in order.
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> texts() const {
    std::vector<std::string> texts;
    for (const Entry& e : entries_) texts.push_back(e.text);
    return texts;
  }
  bool Logged(engine::LogLevel level, const std::string& text) const {
    for (const Entry& e : entries_)
      if (e.level == level && e.text == text) return true;
    return false;
  }
  // The first line that begins with `start`, or -1.
  int IndexOf(const std::string& start) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].text.rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  void Clear() {
    lines_.clear();
    entries_.clear();
  }

 private:
  bool wasEnabled_;
  std::vector<std::string> lines_;
  std::vector<Entry> entries_;
};

}  // namespace testing_support
