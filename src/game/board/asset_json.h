#pragma once
// Readers for the platform values that the board's data assets hold. Each
// throws engine::JsonError on a value it cannot read; the table
// loaders catch it and fall back to an empty table.
//   colour:   "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
//   sprite:   a shape name ("Circle") or {"shape", "radius", "thickness",
//             "path", "color"}, missing members keeping their defaults
//   particle: {"count", "lifetime": [min, max], "speed", "size",
//             "endSizeScale", "startColor", "endColor", "gravity",
//             "directionDegrees", "spreadDegrees", "sprite", "sortingOrder"}
#include <string>
#include <vector>

#include "engine/core/json.h"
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
  } catch (const engine::JsonError& e) {
    throw engine::JsonError(where + ": " + engine::JsonErrorWords(e));
  }
}

// The member `key` of `j` into `out`, when there is one; else `out` keeps its default.
template <class T>
void ReadIf(const engine::Json& j, const char* key, T& out) {
  if (const engine::Json* it = j.Find(key)) out = Within(key, [&] { return it->template Get<T>(); });
}

// Each entry of the list under `key` (which must be there) read by `read`.
template <class T, class Read>
std::vector<T> ReadList(const engine::Json& j, const char* key, Read read) {
  const engine::Json& list = Within(key, [&]() -> const engine::Json& { return j.At(key); });
  if (!list.IsArray())
    throw engine::JsonError(std::string(key) + ": a list is needed, not " + engine::JsonValueWords(list));
  std::vector<T> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back(Within(std::string(key) + " entry " + std::to_string(i), [&] { return read(list[i]); }));
  return out;
}

engine::Color ReadColor(const engine::Json& j);
engine::Sprite ReadSprite(const engine::Json& j);
engine::ParticleEffect ReadParticleEffect(const engine::Json& j);

}  // namespace board_assets
