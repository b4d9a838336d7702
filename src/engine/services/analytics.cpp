/*
 * Records design events in memory and mirrors them to an optional log of JSON lines. Both
 * DesignEvent forms go through Record, which stamps the event, stores it and passes the stored
 * copy to Append. TakeEvents empties only the memory list; lines already written stay in the file.
 */
#include "engine/services/analytics.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/prefs/file_layer.h"
#include "engine/prefs/path_parts.h"
#include "engine/services/app_info.h"
#include "engine/services/feedback_sequence.h"

namespace engine {

Analytics::Analytics(std::string userFolder)
    : logPath_(userFolder.empty() ? std::string() : JoinPath(userFolder, "analytics.jsonl")) {}

void Analytics::DesignEvent(const std::string& id) { Record(id, std::nullopt); }

void Analytics::DesignEvent(const std::string& id, double value) { Record(id, value); }

std::vector<AnalyticsEvent> Analytics::TakeEvents() {
  std::vector<AnalyticsEvent> taken;
  taken.swap(events_);
  return taken;
}

void Analytics::Record(const std::string& id, std::optional<double> value) {
  events_.push_back({id, value, initialized_, NextFeedbackSequence()});
  Append(events_.back());
}

void Analytics::Append(const AnalyticsEvent& event) {
  if (logPath_.empty() || logFailed_) return;
  if (!log_) {
    PlatformFiles()->CreateFolders(FolderOf(logPath_));  // a failure shows when the file is opened
    // Opened at the first event and then kept open; append mode preserves the lines of earlier
    // runs.
    log_.reset(std::fopen(logPath_.c_str(), "a"));
  }
  Json line;
  line["event"] = event.id;
  line["value"] = event.value ? Json(*event.value) : Json(nullptr);
  const std::string text = line.Dump() + '\n';
  // Written and flushed whole, so a line is never left half in the buffer.
  const bool written =
      log_ && std::fwrite(text.data(), 1, text.size(), log_.get()) == text.size() && std::fflush(log_.get()) == 0;
  if (!written) {
    // A failed open ends up here too, since a null log_ makes `written` false. From then on Append
    // returns at its first check.
    logFailed_ = true;
    Log::Warning("could not append analytics events to '" + logPath_ + "'; they stay in memory only");
  }
}

}  // namespace engine
