/*
 * Merges four separately kept records into one JSON array in the order things happened.
 * AdReportRecorder collects ad reports as they arrive, while sounds, haptics and analytics events
 * wait in the runtime's services. TakeFeedbackLog drains all four and sorts them by the sequence
 * number each entry carries.
 */
#include "app/script/feedback_log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/feedback_sequence.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/ui/sound_clips.h"

namespace blockfuze::app::script {

engine::Json JsonNumber(double value) {
  // Below 9e15 a whole double is exact and fits 64 bits, so 3.0 becomes 3 while 2.5 stays as it
  // is. Testing for finite first keeps NaN and infinities away from the cast.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15)
    return static_cast<std::int64_t>(value);
  return value;
}

AdReportRecorder::AdReportRecorder() {
  using zu::tarn::plugins::googleads::TarnGoogleAdsController;
  using zu::tarn::plugins::googleads::events::AdsEvent;
  using zu::tarn::plugins::googleads::events::AdsEventStatus;
  // The handler holds `this`, so the destructor has to remove it before the object goes.
  subscription_ = TarnGoogleAdsController::onResponseAdEvent.Add([this](AdsEventStatus status, AdsEvent e) {
    // The number is drawn when the report arrives, not when the log is taken; that gives the
    // report its place among the other records.
    reports_.push_back({engine::NextFeedbackSequence(),
                        engine::Json::MakeObject(
                            {{"ad", std::string(zu::tarn::plugins::googleads::events::AdsEventStatusName(status))},
                             {"type", std::string(zu::tarn::plugins::googleads::AdsTypeName(e.AdsType))},
                             {"from", e.From}})});
  });
}

AdReportRecorder::~AdReportRecorder() {
  zu::tarn::plugins::googleads::TarnGoogleAdsController::onResponseAdEvent.Remove(subscription_);
}

// The exchange leaves an empty list behind, so a report is handed out once.
std::vector<AdReportRecorder::Report> AdReportRecorder::Take() { return std::exchange(reports_, {}); }

engine::Json TakeFeedbackLog(engine::Runtime& runtime, AdReportRecorder& adReports) {
  struct Entry {
    std::uint64_t sequence;
    engine::Json json;
  };
  std::vector<Entry> entries;
  for (const auto& play : runtime.audio().TakeRecords()) {
    const auto type = SoundTypeOfClip(play.clip);
    if (!type) continue;
    entries.push_back({play.sequence, engine::Json::MakeObject({{"sound", SoundTypeName(*type)}})});
  }
  for (const auto& haptic : runtime.haptics().TakeRecords())
    entries.push_back({haptic.sequence,
                       engine::Json::MakeObject({{"haptic", std::string(engine::HapticPresetName(haptic.preset))}})});
  for (const auto& event : runtime.analytics().TakeEvents()) {
    engine::Json json = engine::Json::MakeObject({{"event", event.id}, {"value", nullptr}});
    if (event.value) json["value"] = JsonNumber(*event.value);
    entries.push_back({event.sequence, std::move(json)});
  }
  for (auto& report : adReports.Take()) entries.push_back({report.sequence, std::move(report.json)});
  // Entries with equal numbers would keep the order they were gathered in: sounds, haptics,
  // events, ads.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
  engine::Json log = engine::Json::MakeArray();
  for (auto& e : entries) log.PushBack(std::move(e.json));
  return log;
}

}  // namespace blockfuze::app::script
