#pragma once
// Analytics design events. Every event is kept in memory in order and, when a
// user folder is given, appended as one JSON line to
// "<userFolder>/analytics.jsonl": {"event": id, "value": number or null}.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnalyticsEvent {
  std::string id;
  std::optional<double> value;
  bool initialized = false;    // whether Initialize had been called when it was sent
  std::uint64_t sequence = 0;  // NextFeedbackSequence() at the time
};

class Analytics {
 public:
  // An empty folder keeps events in memory only.
  explicit Analytics(std::string userFolder = {});

  void Initialize() { initialized_ = true; }
  bool initialized() const { return initialized_; }

  void DesignEvent(const std::string& id);
  void DesignEvent(const std::string& id, double value);

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // Hands over the events recorded so far and forgets them.
  std::vector<AnalyticsEvent> TakeEvents();
  // The file the events go to; empty when there is none.
  const std::string& logPath() const { return logPath_; }

 private:
  void Record(const std::string& id, std::optional<double> value);
  void Append(const AnalyticsEvent& event);

  // Closes the log with the service. A C file rather than a stream: no
  // stream or locale code is linked for it into the browser's program.
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::string logPath_;
  std::unique_ptr<std::FILE, FileCloser> log_;
  bool logFailed_ = false;  // reported once, then events stay in memory
  bool initialized_ = false;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
