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
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/resources/json_words.h"

namespace board_assets {

inline constexpr int kMaxParticleCount = 1000;  // per burst

// What `read` gives; a value it cannot read is refused with `where` (a member
// or an entry, "Colors entry 2") before the reason, so nested refusals read
// as a path to the value at fault.
template <class Read>
auto Within(const std::string& where, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const nlohmann::json::exception& e) {
    throw nlohmann::json::other_error::create(501, where + ": " + engine::JsonErrorWords(e), nullptr);
  }
}

// The member `key` of `j` into `out`, when there is one; else `out` keeps its default.
template <class T>
void ReadIf(const nlohmann::json& j, const char* key, T& out) {
  if (const auto it = j.find(key); it != j.end()) out = Within(key, [&] { return it->template get<T>(); });
}

// Each entry of the list under `key` (which must be there) read by `read`.
template <class T, class Read>
std::vector<T> ReadList(const nlohmann::json& j, const char* key, Read read) {
  const nlohmann::json& list = Within(key, [&]() -> const nlohmann::json& { return j.at(key); });
  if (!list.is_array())
    throw nlohmann::json::other_error::create(
        501, std::string(key) + ": a list is needed, not " + engine::JsonValueWords(list), nullptr);
  std::vector<T> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back(Within(std::string(key) + " entry " + std::to_string(i), [&] { return read(list[i]); }));
  return out;
}

engine::Color ReadColor(const nlohmann::json& j);
engine::Sprite ReadSprite(const nlohmann::json& j);
engine::ParticleEffect ReadParticleEffect(const nlohmann::json& j);

}  // namespace board_assets
