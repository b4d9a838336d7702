/*
 * Gives a board item its cell, tint, sprites and connector overlays, and runs its scaling and
 * clearing effects. The container's set-up drives it and assigns ID first, since SetColor,
 * SetSprites and DestroyParticle use that number as an index into shared tables. SetPos stores the
 * cell that the container then registers, so it has to come before registration. The connectors
 * follow the four neighbour handles, and _scaleTween holds the pulse or bounce so that it can be
 * killed later.
 */
#include "game/board/draggable_item.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/particles/particle_burst.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item_container.h"
#include "game/board/item_look.h"

namespace {

// Connector layers: towards the item above, below, right and left.
constexpr int kTopLayer = 2, kBottomLayer = 3, kRightLayer = 4, kLeftLayer = 5;
constexpr float kScaleSeconds = 0.25f;
constexpr float kPulseScale = 0.4f;

// The entry of a colour id, or nothing when the table has none.
template <class T>
const T* At(const std::vector<T>& list, int id) {
  // The sign is tested before the cast, because -1 as size_t would become a huge index. The
  // pointer leads into the list and lasts only as long as the table does.
  return id >= 0 && static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

void DraggableItem::Start() {
  _wrapperAllDragItemSprites = LoadWrapperAllDragItemSprites();
  _wrapperDestroyParticles = LoadWrapperDestroyParticles();
}

engine::SpriteRenderer* DraggableItem::OwnRenderer() const { return _ownRenderer.get(); }

void DraggableItem::SetPos() {
  const engine::Vec3 p = gameObject().position();
  // The fraction is cut off, not rounded, so a position of 2.9 gives cell 2.
  StartPositionX = std::trunc(p.x);
  StartPositionY = std::trunc(p.y);
}

void DraggableItem::SetColor() {
  const auto colors = LoadWrapperColor();
  if (const auto* color = At(colors->Colors, ID))
    if (auto* renderer = OwnRenderer()) renderer->color = *color;
}

void DraggableItem::SetSprites() {
  // A set-up runs 0.02 s after its container starts, so Start has loaded the
  // table by then; an item moved into a new piece may come here first.
  if (!_wrapperAllDragItemSprites) _wrapperAllDragItemSprites = LoadWrapperAllDragItemSprites();
  const auto* set = At(_wrapperAllDragItemSprites->WrapperDragItemSpritesList, ID);
  if (!set) return;
  // The shorter list sets the end: with six renderers and four sprites, layers 4 and 5 keep the
  // sprite they had.
  for (std::size_t i = 0; i < SpriteRenderers.size() && i < set->SpriteList.size(); ++i)
    if (auto* renderer = SpriteRenderers[i].get()) renderer->sprite = set->SpriteList[i];
}

// Layers are only switched on here, so after a neighbour is lost CloseAllNeighbourSprites has to
// run first, or the old connector stays visible.
void DraggableItem::NeighbourSpriteController() {
  const auto showIf = [this](const engine::Handle<DraggableItem>& neighbour, int layer) {
    if (!neighbour || static_cast<std::size_t>(layer) >= SpriteRenderers.size()) return;
    if (auto* renderer = SpriteRenderers[static_cast<std::size_t>(layer)].get()) renderer->SetEnabled(true);
  };
  showIf(_topNeighbor, kTopLayer);
  showIf(_bottomNeighbor, kBottomLayer);
  showIf(_rightNeighbor, kRightLayer);
  showIf(_leftNeighbor, kLeftLayer);
}

void DraggableItem::CloseAllNeighbourSprites() {
  for (int layer : {kTopLayer, kBottomLayer, kRightLayer, kLeftLayer})
    if (static_cast<std::size_t>(layer) < SpriteRenderers.size())
      if (auto* renderer = SpriteRenderers[static_cast<std::size_t>(layer)].get()) renderer->SetEnabled(false);
}

void DraggableItem::RemoveAllNeighbours() {
  _topNeighbor.Reset();
  _bottomNeighbor.Reset();
  _leftNeighbor.Reset();
  _rightNeighbor.Reset();
}

void DraggableItem::SetParent(DraggableItemContainer* parent) {
  Parent.Reset(parent);
  gameObject().SetParent(parent ? &parent->gameObject() : nullptr, true);
}

void DraggableItem::SetAlpha(float alpha) {
  for (const auto& layer : SpriteRenderers)
    if (auto* renderer = layer.get()) renderer->color = renderer->color.WithAlpha(alpha);
}

void DraggableItem::ScaleAnimation() {
  _scaleTween = engine::tween::Scale(gameObject(), kPulseScale, kScaleSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void DraggableItem::ScaleAnimation(float scale) {
  _scaleTween = engine::tween::Scale(gameObject(), scale, kScaleSeconds).SetEase(engine::Ease::OutBounce);
}

void DraggableItem::StopScaleAnimation() {
  // The old tween ends first, otherwise it and the return to rest size would both write the scale.
  _scaleTween.Kill(false);
  _scaleTween = {};
  engine::tween::Scale(gameObject(), board_look::kItemRestScale, kScaleSeconds);
}

void DraggableItem::DestroyParticle() {
  _scaleTween.Kill(false);
  _scaleTween = {};
  // A fuze has its tween stopped like other items but plays neither burst.
  if (ID == kFuzeId) return;
  if (!_wrapperDestroyParticles) _wrapperDestroyParticles = LoadWrapperDestroyParticles();
  const engine::Vec3 at = gameObject().position() + board_look::kCellCentreOffset;
  if (const auto* burst = At(_wrapperDestroyParticles->ParticleSystems, ID)) engine::PlayParticles(*burst, at);
  engine::PlayParticles(_startExplodeParticle, at);
}
