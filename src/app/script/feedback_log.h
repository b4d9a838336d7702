#pragma once
// What the player heard and felt, what analytics received and what the ads
// controller reported since the last call: the sound, haptic and analytics
// records of the runtime's services and the controller's reports, merged back
// into the order they happened. Each entry is one of
//   {"sound": SoundTypes name}  {"haptic": preset name}
//   {"event": id, "value": number or null}
//   {"ad": status name, "type": ad kind name, "from": the request's From}
// Plays of clips that are not sound effects (the music) are left out.
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/runtime/runtime.h"

namespace blockfuze::app::script {

// Records every report of the ads controller while it lives.
class AdReportRecorder {
 public:
  struct Report {
    std::uint64_t sequence = 0;
    engine::Json json;
  };
  AdReportRecorder();
  ~AdReportRecorder();
  AdReportRecorder(const AdReportRecorder&) = delete;
  AdReportRecorder& operator=(const AdReportRecorder&) = delete;
  std::vector<Report> Take();

 private:
  std::vector<Report> reports_;
  std::uint64_t subscription_ = 0;
};

engine::Json TakeFeedbackLog(engine::Runtime& runtime, AdReportRecorder& adReports);

// A whole number as an integer, anything else as it is.
engine::Json JsonNumber(double value);

}  // namespace blockfuze::app::script
