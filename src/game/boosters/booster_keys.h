#pragma once
// The booster vocabulary shared by the bar and the effects: the preference
// keys of the free first use and the list indexes.

namespace boosters {

inline constexpr int kHammer = 0;
inline constexpr int kShuffle = 1;
inline constexpr int kLightning = 2;
inline constexpr int kBoosterCount = 3;

inline constexpr const char* kUseHammer = "UseHammer";
inline constexpr const char* kUseShuffle = "UseShuffle";
inline constexpr const char* kUseThunder = "UseThunder";

}  // namespace boosters
