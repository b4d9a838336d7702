#pragma once
// The most coins a balance holds: the stored value is brought back under it
// when the model starts, and every credit stops at it, so sums of coins stay
// far from overflowing.
namespace zu::tarn::game {

inline constexpr int kMaxCoins = 999999999;

}  // namespace zu::tarn::game
