#pragma once
// One counter shared by every recorded player-facing effect (sounds, haptic
// presets, analytics events), so their records can be merged back into the
// order in which they happened.
#include <cstdint>

namespace engine {

inline std::uint64_t NextFeedbackSequence() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace engine
