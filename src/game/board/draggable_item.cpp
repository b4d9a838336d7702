/*
 * Keeps one item's cell, colour, sprites and outline in step with its ID and its neighbours. Tint,
 * sprite set and coloured burst are looked up in tables by ID, and an ID outside a table skips
 * just that part. The drawing methods share the enabled flags of the connector renderers:
 * NeighbourSpriteController switches them on, CloseAllNeighbourSprites switches them off, and both
 * end in FitOutline, which reads them to place connectors and shadow. The container's setup
 * assigns ID first, then calls SetColor, SetPos, SetSprites and NeighbourSpriteController in that
 * order.
 */
#include "game/board/draggable_item.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/particles/particle_burst.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item_container.h"
#include "game/board/item_look.h"
#include "game/board/piece_outline.h"

namespace {

// Connector layers: towards the item above, below, right and left.
constexpr int kTopLayer = 2, kBottomLayer = 3, kRightLayer = 4, kLeftLayer = 5;
constexpr float kScaleSeconds = 0.25f;
constexpr float kPulseScale = 0.4f;

// The entry of a colour id, or nothing when the table has none.
template <class T>
const T* At(const std::vector<T>& list, int id) {
  // The sign is tested before the cast, since -1 would become a huge index. In a list of 5, ids 0
  // to 4 give a pointer into the list, while -1 and 5 give nullptr.
  return id >= 0 && static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

void DraggableItem::Start() {
  _wrapperAllDragItemSprites = LoadWrapperAllDragItemSprites(*services().resources);
  _wrapperDestroyParticles = LoadWrapperDestroyParticles(*services().resources);
}

engine::SpriteRenderer* DraggableItem::OwnRenderer() const { return _ownRenderer.get(); }

// Cuts toward zero, so 3.2 becomes 3. The container turns these two values into array indexes when
// it registers or clears the item, so they must be set before it does either.
void DraggableItem::SetPos() {
  const engine::Vec3 p = gameObject().position();
  StartPositionX = std::trunc(p.x);
  StartPositionY = std::trunc(p.y);
}

void DraggableItem::SetColor() {
  const auto colors = LoadWrapperColor(*services().resources);
  if (const auto* color = At(colors->Colors, ID))
    if (auto* renderer = OwnRenderer()) renderer->color = *color;
  if (auto* shadow = _shadowRenderer.get()) shadow->color = board_look::kShadowColor;
  // How far connectors overlap depends on the neighbours' colours.
  FitOutline();
  // Setup hands out ids item by item, so a neighbour fitted earlier compared itself with this
  // item's former ID. Fitting it again brings its same-colour flags up to date.
  for (const auto* n : {&_topNeighbor, &_bottomNeighbor, &_rightNeighbor, &_leftNeighbor})
    if (DraggableItem* item = n->get()) item->FitOutline();
}

void DraggableItem::SetSprites() {
  // A set-up runs 0.02 s after its container starts, so Start has loaded the
  // table by then; an item moved into a new piece may come here first.
  if (!_wrapperAllDragItemSprites) _wrapperAllDragItemSprites = LoadWrapperAllDragItemSprites(*services().resources);
  const auto* set = At(_wrapperAllDragItemSprites->WrapperDragItemSpritesList, ID);
  if (!set) return;
  // Stops at the shorter list: with 6 renderers and 4 sprites, layers 4 and 5 keep the sprites
  // they had.
  for (std::size_t i = 0; i < SpriteRenderers.size() && i < set->SpriteList.size(); ++i)
    if (auto* renderer = SpriteRenderers[i].get()) renderer->sprite = set->SpriteList[i];
}

// Only switches connectors on. One whose neighbour has gone stays shown until
// CloseAllNeighbourSprites runs. FitOutline comes last because it reads the enabled flags set
// here.
void DraggableItem::NeighbourSpriteController() {
  const auto showIf = [this](const engine::Handle<DraggableItem>& neighbour, int layer) {
    if (!neighbour || static_cast<std::size_t>(layer) >= SpriteRenderers.size()) return;
    if (auto* renderer = SpriteRenderers[static_cast<std::size_t>(layer)].get()) renderer->SetEnabled(true);
  };
  showIf(_topNeighbor, kTopLayer);
  showIf(_bottomNeighbor, kBottomLayer);
  showIf(_rightNeighbor, kRightLayer);
  showIf(_leftNeighbor, kLeftLayer);
  FitOutline();
}

void DraggableItem::CloseAllNeighbourSprites() {
  for (int layer : {kTopLayer, kBottomLayer, kRightLayer, kLeftLayer})
    if (static_cast<std::size_t>(layer) < SpriteRenderers.size())
      if (auto* renderer = SpriteRenderers[static_cast<std::size_t>(layer)].get()) renderer->SetEnabled(false);
  FitOutline();
}

// A join counts when its connector renderer is enabled, not when the neighbour handle is set, so
// the flags must be switched before this runs.
void DraggableItem::FitOutline() {
  const auto shown = [this](int layer) {
    const auto i = static_cast<std::size_t>(layer);
    const engine::SpriteRenderer* renderer = i < SpriteRenderers.size() ? SpriteRenderers[i].get() : nullptr;
    return renderer && renderer->enabled();
  };
  // The item across a corner, reached through a neighbour of this piece.
  const auto across = [](const engine::Handle<DraggableItem>& side, engine::Handle<DraggableItem> DraggableItem::*up) {
    const DraggableItem* n = side.get();
    return n && (n->*up).get() != nullptr;
  };
  board_look::ItemJoins j;
  j.top = shown(kTopLayer);
  j.bottom = shown(kBottomLayer);
  j.right = shown(kRightLayer);
  j.left = shown(kLeftLayer);
  // A corner needs both connectors and the diagonal item. The lower left item of a 2x2 block gets
  // topRight; in an L of three without that diagonal item it has top and right but no topRight.
  j.topRight = j.top && j.right && across(_rightNeighbor, &DraggableItem::_topNeighbor);
  j.bottomRight = j.bottom && j.right && across(_rightNeighbor, &DraggableItem::_bottomNeighbor);
  j.topLeft = j.top && j.left && across(_leftNeighbor, &DraggableItem::_topNeighbor);
  j.bottomLeft = j.bottom && j.left && across(_leftNeighbor, &DraggableItem::_bottomNeighbor);
  // Reads the handles whether or not a connector is shown; an empty handle counts as a different
  // colour.
  const auto same = [this](const engine::Handle<DraggableItem>& n) { return n && n->ID == ID; };
  j.sameTop = same(_topNeighbor);
  j.sameBottom = same(_bottomNeighbor);
  j.sameRight = same(_rightNeighbor);
  j.sameLeft = same(_leftNeighbor);

  const auto place = [](engine::SpriteRenderer* renderer, const board_look::LookRect& r) {
    if (!renderer) return;
    renderer->gameObject().SetLocalPosition({r.centre.x, r.centre.y, 0});
    renderer->size = r.size;
  };
  const std::pair<int, board_look::Side> connectors[] = {{kTopLayer, board_look::Side::Top},
                                                         {kBottomLayer, board_look::Side::Bottom},
                                                         {kRightLayer, board_look::Side::Right},
                                                         {kLeftLayer, board_look::Side::Left}};
  for (const auto& [layer, side] : connectors)
    if (static_cast<std::size_t>(layer) < SpriteRenderers.size())
      place(SpriteRenderers[static_cast<std::size_t>(layer)].get(), board_look::ConnectorRect(side, j));
  place(_shadowRenderer.get(), board_look::ShadowRect(j));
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
  // The running tween ends first so that it can't pull the scale against the return to rest. The
  // return tween isn't stored, so scaleTween() is already empty while it plays.
  _scaleTween.Kill(false);
  _scaleTween = {};
  engine::tween::Scale(gameObject(), board_look::kItemRestScale, kScaleSeconds);
}

void DraggableItem::DestroyParticle() {
  _scaleTween.Kill(false);
  _scaleTween = {};
  // A fuze leaves here with its scale tween ended but without any burst.
  if (ID == kFuzeId) return;
  if (!_wrapperDestroyParticles) _wrapperDestroyParticles = LoadWrapperDestroyParticles(*services().resources);
  const engine::Vec3 at = gameObject().position() + board_look::kCellCentreOffset;
  // An ID without a table entry loses only the coloured burst; the shared one below still plays.
  if (const auto* burst = At(_wrapperDestroyParticles->ParticleSystems, ID))
    engine::PlayParticles(gameObject().world(), *burst, at);
  engine::PlayParticles(gameObject().world(), _startExplodeParticle, at);
}
