#pragma once
// The booster vocabulary shared by the bar and the effects: the preference
// keys of the free first use, the list indexes and the analytics ids.
#include <string>

namespace boosters {

inline constexpr int kHammer = 0;
inline constexpr int kShuffle = 1;
inline constexpr int kLightning = 2;
inline constexpr int kBoosterCount = 3;

inline constexpr const char* kUseHammer = "UseHammer";
inline constexpr const char* kUseShuffle = "UseShuffle";
inline constexpr const char* kUseThunder = "UseThunder";

// The prefix followed by the level with at least five digits: level 12 gives
// "Click:Booster:Hammer:00012".
std::string BoosterEventId(const char* prefix, int level);

}  // namespace boosters
