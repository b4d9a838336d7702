#pragma once
// What the player heard, felt and what analytics and the ads controller
// received since the last call: the sound, haptic and analytics records of
// the runtime's services and the controller's requests, merged back into the
// order they happened. Each entry is one of
//   {"sound": SoundTypes name}  {"haptic": preset name}
//   {"event": id, "value": number or null}  {"ad": "Interstitial", ...}
// Plays of clips that are not sound effects (the music) are left out.
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"

namespace blockfuze::app::script {

nlohmann::ordered_json TakeFeedbackLog(engine::Runtime& runtime);

// A whole number as an integer, anything else as it is.
nlohmann::ordered_json JsonNumber(double value);

}  // namespace blockfuze::app::script
