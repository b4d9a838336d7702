#include "game/board/board_backdrop.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/entry_band.h"
#include "game/board/item_look.h"
#include "game/ui/interface_parts.h"

namespace {

using engine::Color;
using engine::Vec2;
namespace look = board_look;

constexpr Color kPlate = Color::Hex(0x232a40);
constexpr int kGlowSortingOrder = look::kBackdropSortingOrder - 5;
constexpr float kPlateMargin = 0.14f;
constexpr int kDashCount = 3;  // dashes per column

// A sprite on a child of `parent` covering the world box centred on `centre`.
engine::SpriteRenderer& Box(engine::GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                            engine::Sprite sprite, Color color, int order) {
  engine::GameObject& o = parent.world().CreateObject(name, &parent);
  o.SetPosition({centre.x, centre.y, 0});
  auto& r = o.AddComponent<engine::SpriteRenderer>(std::move(sprite), color, order);
  r.size = size;
  return r;
}

engine::Sprite RoundedWorld(float shorterSide, float radius) {
  engine::Sprite s = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
  s.radius = std::clamp(radius / shorterSide, 0.f, 0.5f);
  return s;
}

// A faint light that fades out from `centre`.
void Glow(engine::GameObject& parent, Vec2 centre, float radius, Color color) {
  Box(parent, "Glow", centre, {2 * radius, 2 * radius}, engine::Sprite::Of(engine::SpriteShape::Glow), color,
      kGlowSortingOrder);
}

}  // namespace

EntryBand& BuildBoardBackdrop(engine::GameObject& level, int width, int rows) {
  engine::GameObject& root = level.world().CreateObject("Backdrop", &level);
  const float w = static_cast<float>(width), h = static_cast<float>(rows);
  // The cells cover x 0..w and y -1..h-1 (see item_look.h).
  const Vec2 middle{w / 2, h / 2 - 1};
  const float reach = std::max(w, h);
  Glow(root, {middle.x - 0.25f * w, middle.y + 0.3f * h}, 0.8f * reach, interface_parts::kGroundGlowCool);
  Glow(root, {middle.x + 0.3f * w, middle.y - 0.35f * h}, 0.7f * reach, interface_parts::kGroundGlowWarm);
  const Vec2 plate{w + 2 * kPlateMargin, h + 2 * kPlateMargin};
  Box(root, "Plate", middle, plate, RoundedWorld(std::min(plate.x, plate.y), look::kCornerRadius + kPlateMargin),
      kPlate, look::kBackdropSortingOrder);

  // The entry rows are the top two: y from h-3 to h-1.
  engine::GameObject& bandObject = root.world().CreateObject("EntryBand", &root);
  auto& band = bandObject.AddComponent<EntryBand>();
  const Vec2 bandSize{w + kPlateMargin, 2 + kPlateMargin / 2};
  band._glow = &Box(bandObject, "Fill", {middle.x, h - 2 + kPlateMargin / 4}, bandSize,
                    RoundedWorld(bandSize.y, look::kCornerRadius + kPlateMargin / 2), Color::Clear(),
                    look::kEntryBandSortingOrder);
  // A dashed line along the band's lower edge, between the tiles' rows.
  const int dashes = kDashCount * width;
  const float pitch = w / static_cast<float>(dashes);
  for (int i = 0; i < dashes; ++i)
    band._dashes.emplace_back(&Box(bandObject, "Dash", {pitch * (static_cast<float>(i) + 0.5f), h - 3},
                                   {pitch * 0.55f, 0.05f}, engine::Sprite::Of(engine::SpriteShape::Square),
                                   Color::Clear(), look::kEntryBandSortingOrder));
  return band;
}
