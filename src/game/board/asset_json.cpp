/*
 * Turns JSON values into engine colours, sprites and particle effects, and throws on input it
 * cannot read. The object readers check the type first, then fill a default-built value member by
 * member through ReadIf, which leaves absent members alone and puts the member's name before a
 * refusal. They nest: an effect reads its sprite with ReadSprite, which reads its colour with
 * ReadColor, so a bad colour is reported as "sprite: color: ...".
 */
#include "game/board/asset_json.h"

#include <array>
#include <string>
#include <utility>

namespace board_assets {
namespace {

using json = engine::Json;

// Being noreturn lets ShapeNamed end in a call to this without returning a value.
[[noreturn]] void Refuse(const std::string& what, const json& j) {
  throw engine::JsonError(what + ", not " + engine::JsonValueWords(j));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

engine::Color ColorFromHex(const std::string& text, const json& j) {
  // The length is tested first, so text[0] is not read from an empty string, and the digits after
  // '#' always form whole pairs.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Refuse("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"", j);
  // Alpha stays at 1 when the text has only six digits.
  float channels[4] = {1, 1, 1, 1};
  // Each step reads one pair into channel i / 2: "#FF8000" gives 255/255 = 1, 128/255 = about
  // 0.502, 0, and alpha 1.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i + 1]);
    const int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (hi < 0 || lo < 0) Refuse("not a hexadecimal colour", j);
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

const std::array<std::pair<const char*, engine::SpriteShape>, 10> kShapes{{
    {"None", engine::SpriteShape::None},
    {"Square", engine::SpriteShape::Square},
    {"RoundedRect", engine::SpriteShape::RoundedRect},
    {"Circle", engine::SpriteShape::Circle},
    {"Ring", engine::SpriteShape::Ring},
    {"Triangle", engine::SpriteShape::Triangle},
    {"Diamond", engine::SpriteShape::Diamond},
    {"Star", engine::SpriteShape::Star},
    {"Glow", engine::SpriteShape::Glow},
    {"Image", engine::SpriteShape::Image},
}};

engine::SpriteShape ShapeNamed(const json& j) {
  const auto name = j.Get<std::string>();
  for (const auto& [shapeName, shape] : kShapes)
    if (name == shapeName) return shape;
  Refuse("unknown sprite shape", j);
}

engine::FloatRange ReadRange(const json& j) {
  // A lone number becomes a range with equal ends: 2 reads as {2, 2}.
  if (j.IsNumber()) return {j.Get<float>(), j.Get<float>()};
  if (!j.IsArray() || j.size() != 2) Refuse("a range is a number or [min, max]", j);
  return {j[0].Get<float>(), j[1].Get<float>()};
}

// For members that need a reader of their own; plain values go through the three-argument ReadIf
// in the header.
template <class T, class Read>
void ReadIf(const json& j, const char* key, T& out, Read read) {
  if (const json* it = j.Find(key)) out = Within(key, [&] { return read(*it); });
}

}  // namespace

engine::Color ReadColor(const json& j) {
  if (j.IsString()) return ColorFromHex(j.AsString(), j);
  if (!j.IsArray() || j.size() < 3 || j.size() > 4) Refuse("a colour is \"#RRGGBB\" or [r, g, b(, a)]", j);
  // Array channels are taken as they stand, without the division by 255 that hex digits get; a
  // missing fourth one means opaque.
  return {j[0].Get<float>(), j[1].Get<float>(), j[2].Get<float>(), j.size() == 4 ? j[3].Get<float>() : 1.f};
}

engine::Sprite ReadSprite(const json& j) {
  // The short form sets only the shape; the object form below can set the other members too.
  if (j.IsString()) return engine::Sprite::Of(ShapeNamed(j));
  if (!j.IsObject()) Refuse("a sprite is a shape name or an object", j);
  engine::Sprite sprite;
  ReadIf(j, "shape", sprite.shape, ShapeNamed);
  ReadIf(j, "radius", sprite.radius);
  ReadIf(j, "thickness", sprite.thickness);
  ReadIf(j, "path", sprite.path);
  ReadIf(j, "color", sprite.color, ReadColor);
  return sprite;
}

engine::ParticleEffect ReadParticleEffect(const json& j) {
  if (!j.IsObject()) Refuse("a particle effect is an object", j);
  engine::ParticleEffect effect;
  // Checked straight after reading, before the other members: 1000 passes, 1001 and -1 are
  // refused.
  ReadIf(j, "count", effect.count);
  // Each burst makes this many particles at once, for every cleared item.
  if (effect.count < 0 || effect.count > kMaxParticleCount)
    Refuse("a particle count is 0.." + std::to_string(kMaxParticleCount), j);
  ReadIf(j, "lifetime", effect.lifetime, ReadRange);
  ReadIf(j, "speed", effect.speed, ReadRange);
  ReadIf(j, "size", effect.size, ReadRange);
  ReadIf(j, "endSizeScale", effect.endSizeScale);
  ReadIf(j, "startColor", effect.startColor, ReadColor);
  ReadIf(j, "endColor", effect.endColor, ReadColor);
  ReadIf(j, "gravity", effect.gravity);
  ReadIf(j, "directionDegrees", effect.directionDegrees);
  ReadIf(j, "spreadDegrees", effect.spreadDegrees);
  ReadIf(j, "sprite", effect.sprite, ReadSprite);
  ReadIf(j, "sortingOrder", effect.sortingOrder);
  return effect;
}

}  // namespace board_assets
