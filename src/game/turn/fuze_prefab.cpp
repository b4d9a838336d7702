/*
 * Builds what a fuze piece is made of: a one-cell template per orientation, and the components
 * that turn a template's item into a fuze. AttachFuzeParts adds the Fuze component, hangs two
 * child halves on the item and hands the fuze their renderers, their blast parts and its spark
 * effects. The orientation flag must be the same in the template and in the parts, since it sets
 * the halves' layout, the spark directions and the line the fuze fires along.
 */
#include "game/turn/fuze_prefab.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/draggable_item.h"
#include "game/board/item_look.h"
#include "game/turn/fuze.h"
#include "game/turn/fuze_parts.h"

namespace {

constexpr engine::Color kHalfColor = engine::Color::Hex(0xff8a1f);
constexpr engine::Color kSparkColor = engine::Color::Hex(0xffd24a);
constexpr int kHalfSortingOrder = 20;  // above the item's own layers

// A half of the fuze: the left (or lower) one at side -1, the right (or
// upper) one at side +1, in the item's square (world units converted to the
// item's local ones).
engine::SpriteRenderer& MakeHalf(engine::GameObject& itemObject, bool horizontal, float side, const char* name) {
  using board_look::ItemLocal;
  engine::GameObject& half = itemObject.world().CreateObject(name, &itemObject);
  const engine::Vec3 centre = board_look::kCellCentreOffset;
  // A half is 0.42 wide along the line and its centre sits 0.22 from the cell's centre, so it
  // covers 0.01 to 0.43 on its side. The two halves thus leave a gap of 0.02 between them.
  const engine::Vec3 offset = horizontal ? engine::Vec3{0.22f * side, 0, 0} : engine::Vec3{0, 0.22f * side, 0};
  half.SetLocalPosition({ItemLocal(centre.x + offset.x), ItemLocal(centre.y + offset.y), 0});
  engine::Sprite sprite = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
  sprite.radius = 0.35f;
  auto& renderer = half.AddComponent<engine::SpriteRenderer>(sprite, kHalfColor, kHalfSortingOrder);
  renderer.size =
      horizontal ? engine::Vec2{ItemLocal(0.42f), ItemLocal(0.8f)} : engine::Vec2{ItemLocal(0.8f), ItemLocal(0.42f)};
  // AttachFuzeParts fetches this blast part back through the returned renderer's object, so it has
  // to be added here, before the return.
  half.AddComponent<FuzeParts>();
  return renderer;
}

// Sparks thrown along the fuze's line, one way.
engine::ParticleEffect Sparks(float directionDegrees) {
  engine::ParticleEffect effect;
  effect.count = 16;
  effect.lifetime = {0.25f, 0.5f};
  effect.speed = {6.f, 12.f};
  effect.size = {0.1f, 0.2f};
  effect.endSizeScale = 0.3f;
  effect.startColor = kSparkColor;
  // The end colour has zero alpha, so a spark fades out rather than vanishing at full strength.
  effect.endColor = kHalfColor.WithAlpha(0);
  effect.directionDegrees = directionDegrees;
  effect.spreadDegrees = 30;
  effect.sprite = engine::Sprite::Of(engine::SpriteShape::Diamond);
  effect.sortingOrder = kHalfSortingOrder + 1;
  return effect;
}

}  // namespace

std::vector<engine::ParticleEffect> FuzeSparks(bool horizontal) {
  return horizontal ? std::vector<engine::ParticleEffect>{Sparks(0), Sparks(180)}
                    : std::vector<engine::ParticleEffect>{Sparks(90), Sparks(270)};
}

namespace {

ContainerTemplate FuzeTemplate(bool horizontal) {
  ContainerTemplate t;
  t.Width = 1;
  t.Height = 1;
  t.IsFuze = true;
  t.FuzeHorizontal = horizontal;
  t.Items = {ContainerItemTemplate{0, 0, DraggableItem::kFuzeId}};
  return t;
}

}  // namespace

void AttachFuzeParts(engine::GameObject& itemObject, bool horizontal) {
  auto& fuze = itemObject.AddComponent<Fuze>();
  fuze._isHorizontal = horizontal;
  engine::SpriteRenderer& left = MakeHalf(itemObject, horizontal, -1, horizontal ? "FuzeLeft" : "FuzeDown");
  engine::SpriteRenderer& right = MakeHalf(itemObject, horizontal, +1, horizontal ? "FuzeRight" : "FuzeUp");
  // A vertical fuze uses the same two fields: left then holds the lower half and right the upper
  // one.
  fuze._leftSprite = &left;
  fuze._rightSprite = &right;
  // [0] clears the right (upper) side and flies with the right half.
  fuze._fuzeParts = {right.gameObject().GetComponent<FuzeParts>(), left.gameObject().GetComponent<FuzeParts>()};
  fuze._particleSystems = FuzeSparks(horizontal);
}

std::vector<ContainerTemplate> DefaultFuzePrefabs() { return {FuzeTemplate(false), FuzeTemplate(true)}; }
