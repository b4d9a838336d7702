#include "game/turn/fuze_prefab.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/draggable_item.h"
#include "game/board/item_look.h"
#include "game/turn/fuse_spark.h"
#include "game/turn/fuze.h"
#include "game/turn/fuze_parts.h"

namespace {

using board_look::ItemLocal;
using engine::Vec2;
using engine::Vec3;

constexpr engine::Color kHalfColor = engine::Color::Hex(0xff8a1f);
constexpr engine::Color kSparkColor = engine::Color::Hex(0xffd24a);
constexpr engine::Color kBodyColor = engine::Color::Hex(0x2e2747);
constexpr engine::Color kPlateColor = engine::Color::Hex(0x43386b);
constexpr engine::Color kCoreColor = engine::Color::Hex(0xe0483a);
constexpr engine::Color kWickColor = engine::Color::Hex(0xe8dcc0);
constexpr engine::Color kFlameColor = engine::Color::Hex(0xfff3b0);
constexpr int kHalfSortingOrder = 20;  // above the item's own layers
constexpr int kCoreSortingOrder = kHalfSortingOrder + 1;
constexpr int kSparkSortingOrder = kHalfSortingOrder + 2;

// A sprite on a new child of `parent`, at `at` (world units from the item's
// square's centre, turned to the item's local units).
engine::SpriteRenderer& Part(engine::GameObject& parent, const char* name, Vec2 at, Vec2 size, engine::Sprite sprite,
                             engine::Color color, int order) {
  engine::GameObject& o = parent.world().CreateObject(name, &parent);
  o.SetLocalPosition({ItemLocal(at.x), ItemLocal(at.y), 0});
  auto& r = o.AddComponent<engine::SpriteRenderer>(std::move(sprite), color, order);
  r.size = {ItemLocal(size.x), ItemLocal(size.y)};
  return r;
}

engine::Sprite Pill() {
  engine::Sprite s = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
  s.radius = 0.5f;
  return s;
}

// A half of the fuze: an arrow pointing the way it will fly and blast, the
// left (or lower) one at side -1, the right (or upper) one at side +1. Its
// own sprite is the arrow's shaft; the head hangs on a child.
engine::SpriteRenderer& MakeHalf(engine::GameObject& itemObject, bool horizontal, float side, const char* name) {
  const Vec3 c = board_look::kCellCentreOffset;
  const auto along = [horizontal](float a, float across) { return horizontal ? Vec2{a, across} : Vec2{across, a}; };
  const Vec2 shaftAt = along(0.13f * side, 0);
  engine::SpriteRenderer& shaft =
      Part(itemObject, name, Vec2{c.x, c.y} + shaftAt, along(0.2f, 0.12f), Pill(), kHalfColor, kHalfSortingOrder);
  // The triangle points up; turned counter-clockwise to point outwards.
  const float turn = horizontal ? -90.f * side : (side > 0 ? 0.f : 180.f);
  engine::SpriteRenderer& head = Part(shaft.gameObject(), "Head", along(0.14f * side, 0), {0.34f, 0.22f},
                                      engine::Sprite::Of(engine::SpriteShape::Triangle), kHalfColor, kHalfSortingOrder);
  head.gameObject().SetLocalEulerAngles({0, 0, turn});
  // Local units of a child of the half are the item's too (scale 1).
  shaft.gameObject().AddComponent<FuzeParts>();
  return shaft;
}

// The charge in the middle and its burning wick towards the upper right.
void MakeFuse(engine::GameObject& itemObject) {
  const Vec2 c{board_look::kCellCentreOffset.x, board_look::kCellCentreOffset.y};
  Part(itemObject, "Core", c, {0.2f, 0.2f}, engine::Sprite::Of(engine::SpriteShape::Circle), kCoreColor,
       kCoreSortingOrder);
  engine::SpriteRenderer& wick =
      Part(itemObject, "Wick", c + Vec2{0.18f, 0.18f}, {0.06f, 0.3f}, Pill(), kWickColor, kHalfSortingOrder);
  wick.gameObject().SetLocalEulerAngles({0, 0, -45});

  engine::GameObject& end = itemObject.world().CreateObject("Spark", &itemObject);
  const Vec2 tip = c + Vec2{0.3f, 0.3f};
  end.SetLocalPosition({ItemLocal(tip.x), ItemLocal(tip.y), 0});
  auto& spark = end.AddComponent<FuseSpark>();
  // The glow fades out to its edge, so it may reach past the flame.
  constexpr float kGlow = 0.56f, kFlame = 0.3f;
  spark._glowSize = ItemLocal(kGlow);
  spark._sparkSize = ItemLocal(kFlame);
  spark._emberRise = {ItemLocal(0.05f), ItemLocal(0.26f)};
  spark._glow = &Part(end, "Glow", {}, {kGlow, kGlow}, engine::Sprite::Of(engine::SpriteShape::Glow), kHalfColor,
                      kSparkSortingOrder);
  spark._spark = &Part(end, "Flame", {}, {kFlame, kFlame}, engine::Sprite::Of(engine::SpriteShape::Star), kFlameColor,
                       kSparkSortingOrder);
  for (const char* name : {"Ember", "Ember"})
    spark._embers.emplace_back(&Part(end, name, {}, {0.07f, 0.07f}, engine::Sprite::Of(engine::SpriteShape::Circle),
                                     kSparkColor, kSparkSortingOrder));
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
  // Its own colours: a fuze item is never set up from the colour tables.
  if (auto* item = itemObject.GetComponent<DraggableItem>()) {
    if (engine::SpriteRenderer* body = item->OwnRenderer()) {
      body->color = kBodyColor;
      // An inner plate on the body's look object, which is laid out in world units.
      constexpr float kPlateSide = 0.74f;
      engine::Sprite plate = body->sprite;
      plate.radius = board_look::RadiusFor(kPlateSide) - (board_look::kBodySize - kPlateSide) / 2 / kPlateSide;
      engine::GameObject& inner = itemObject.world().CreateObject("Plate", &body->gameObject());
      inner.AddComponent<engine::SpriteRenderer>(plate, kPlateColor, board_look::kItemShadingSortingOrder).size = {
          kPlateSide, kPlateSide};
    }
    if (engine::SpriteRenderer* shadow = item->_shadowRenderer.get()) shadow->color = board_look::kShadowColor;
  }
  auto& fuze = itemObject.AddComponent<Fuze>();
  fuze._isHorizontal = horizontal;
  engine::SpriteRenderer& left = MakeHalf(itemObject, horizontal, -1, horizontal ? "FuzeLeft" : "FuzeDown");
  engine::SpriteRenderer& right = MakeHalf(itemObject, horizontal, +1, horizontal ? "FuzeRight" : "FuzeUp");
  fuze._leftSprite = &left;
  fuze._rightSprite = &right;
  // [0] clears the right (upper) side and flies with the right half.
  fuze._fuzeParts = {right.gameObject().GetComponent<FuzeParts>(), left.gameObject().GetComponent<FuzeParts>()};
  fuze._particleSystems = FuzeSparks(horizontal);
  MakeFuse(itemObject);
}

std::vector<ContainerTemplate> DefaultFuzePrefabs() { return {FuzeTemplate(false), FuzeTemplate(true)}; }
