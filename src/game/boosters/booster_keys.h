#pragma once
// The booster vocabulary shared by the bar, the effects and the board rules:
// the list indexes, the preference keys of the free first use, and the levels
// that unlock them.

namespace boosters {

inline constexpr int kHammer = 0;
inline constexpr int kShuffle = 1;
inline constexpr int kLightning = 2;
inline constexpr int kBoosterCount = 3;

inline constexpr const char* kUseHammer = "UseHammer";
inline constexpr const char* kUseShuffle = "UseShuffle";
inline constexpr const char* kUseThunder = "UseThunder";
inline constexpr const char* kUseKeys[kBoosterCount] = {kUseHammer, kUseShuffle, kUseThunder};

// The level (the model's Level) from which a booster can be used.
constexpr int UnlockLevel(int booster) { return 2 + booster; }
// What a purchase the balance cannot pay for says.
inline constexpr const char* kNotEnoughCoins = "Not enough coins";

// The booster's next use is its free first one: its preference still holds 0.
constexpr bool NextUseIsFree(int storedPreference) { return storedPreference == 0; }

}  // namespace boosters
