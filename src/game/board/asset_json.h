#pragma once
// Readers for the platform values that the board's data assets hold. Each
// throws nlohmann::json::exception on a value it cannot read; the table
// loaders catch it and fall back to an empty table.
//   colour:   "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
//   sprite:   a shape name ("Circle") or {"shape", "radius", "thickness",
//             "path", "color"}, missing members keeping their defaults
//   particle: {"count", "lifetime": [min, max], "speed", "size",
//             "endSizeScale", "startColor", "endColor", "gravity",
//             "directionDegrees", "spreadDegrees", "sprite", "sortingOrder"}
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite.h"

namespace board_assets {

inline constexpr int kMaxParticleCount = 1000;  // per burst

// The member `key` of `j` into `out`, when there is one; else `out` keeps its default.
template <class T>
void ReadIf(const nlohmann::json& j, const char* key, T& out) {
  if (const auto it = j.find(key); it != j.end()) out = it->get<T>();
}

engine::Color ReadColor(const nlohmann::json& j);
engine::Sprite ReadSprite(const nlohmann::json& j);
engine::ParticleEffect ReadParticleEffect(const nlohmann::json& j);

}  // namespace board_assets
