// Builds a container object from its template: the container, one item object
// per template item with its look (a tinted body and six layers), its collider
// and its selectable marker, and the neighbour links of the items that touch.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/touch/selectable.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/item_look.h"
#include "game/board/piece_outline.h"
#include "game/board/wrapper_container_item.h"
#include "game/turn/fuze_prefab.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace look = board_look;

struct Layer {
  Vec2 centre, size;
  int sortingOrder;
  bool shown;
};

// Layer geometry in world units around the square's centre. The connectors
// start unjoined; DraggableItem::FitOutline shapes them once their piece is known.
Layer ConnectorLayer(look::Side side) {
  const look::LookRect r = look::ConnectorRect(side, {});
  return {r.centre, r.size, look::kItemConnectorSortingOrder, false};
}

const Layer kLayers[6] = {
    {{0, 0}, {0.72f, 0.72f}, look::kItemShadingSortingOrder, true},  // 0 shading
    {{0, 0}, {0.46f, 0.46f}, look::kItemSymbolSortingOrder, true},   // 1 symbol
    ConnectorLayer(look::Side::Top),                                 // 2 above
    ConnectorLayer(look::Side::Bottom),                              // 3 below
    ConnectorLayer(look::Side::Right),                               // 4 right
    ConnectorLayer(look::Side::Left),                                // 5 left
};

}  // namespace

// The small white sparkle that goes with every clear, whatever the colour.
engine::ParticleEffect StartExplodeEffect() {
  engine::ParticleEffect e;
  e.count = 8;
  e.lifetime = {0.2f, 0.4f};
  e.speed = {1.5f, 3.5f};
  e.size = {0.08f, 0.16f};
  e.endSizeScale = 0.2f;
  e.startColor = engine::Color::White();
  e.endColor = engine::Color::White().WithAlpha(0);
  e.sprite = engine::Sprite::Of(engine::SpriteShape::Star);
  e.sortingOrder = 20;
  return e;
}

namespace {

DraggableItem& BuildItem(engine::World& world, engine::GameObject& containerObject, DraggableItemContainer& container,
                         const ContainerItemTemplate& t) {
  engine::GameObject& object = world.CreateObject("DraggableItem", &containerObject);
  object.SetLocalPosition({static_cast<float>(t.X), static_cast<float>(t.Y), 0});
  object.SetLocalScale(Vec3::One() * look::kItemRestScale);
  auto& item = object.AddComponent<DraggableItem>();
  item.ID = t.ID;
  item.Parent.Reset(&container);
  item._startExplodeParticle = StartExplodeEffect();

  // The look hangs on a child at the square's centre, scaled back to world
  // units, so that its layers are laid out in cells.
  engine::GameObject& lookObject = world.CreateObject("Look", &object);
  lookObject.SetLocalPosition(look::kCellCentreOffset * (1 / look::kItemRestScale));
  lookObject.SetLocalScale(Vec3::One() * (1 / look::kItemRestScale));
  engine::Sprite rounded = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
  rounded.radius = look::RadiusFor(look::kBodySize);
  engine::GameObject& shadowObject = world.CreateObject("Shadow", &lookObject);
  const look::LookRect shadowRect = look::ShadowRect({});
  shadowObject.SetLocalPosition({shadowRect.centre.x, shadowRect.centre.y, 0});
  auto& shadow =
      shadowObject.AddComponent<engine::SpriteRenderer>(rounded, engine::Color::Clear(), look::kItemShadowSortingOrder);
  shadow.size = shadowRect.size;
  item._shadowRenderer.Reset(&shadow);

  // Clear (like the shadow) until the set-up colours it, so a piece never
  // shows its template colours before the level's.
  auto& body =
      lookObject.AddComponent<engine::SpriteRenderer>(rounded, engine::Color::Clear(), look::kItemBodySortingOrder);
  body.size = {look::kBodySize, look::kBodySize};
  item._ownRenderer.Reset(&body);

  for (int i = 0; i < 6; ++i) {
    const Layer& layer = kLayers[i];
    engine::GameObject& layerObject = world.CreateObject("Layer" + std::to_string(i), &lookObject);
    layerObject.SetLocalPosition({layer.centre.x, layer.centre.y, 0});
    auto& renderer =
        layerObject.AddComponent<engine::SpriteRenderer>(engine::Sprite{}, engine::Color::White(), layer.sortingOrder);
    renderer.size = layer.size;
    renderer.SetEnabled(layer.shown);
    item.SpriteRenderers.emplace_back(&renderer);
  }

  auto& collider = object.AddComponent<engine::Collider2D>();
  collider.size = {look::ItemLocal(1), look::ItemLocal(1)};
  collider.offset = {look::ItemLocal(look::kCellCentreOffset.x), look::ItemLocal(look::kCellCentreOffset.y)};
  object.AddComponent<engine::Selectable>();
  return item;
}

// Links the items of one template that touch side by side or one above the other.
void LinkNeighbours(const ContainerTemplate& t, const std::vector<DraggableItem*>& items) {
  for (std::size_t a = 0; a < items.size(); ++a) {
    for (std::size_t b = 0; b < items.size(); ++b) {
      const auto& ta = t.Items[a];
      const auto& tb = t.Items[b];
      if (ta.Y == tb.Y && tb.X == ta.X + 1) items[a]->_rightNeighbor.Reset(items[b]);
      if (ta.Y == tb.Y && tb.X == ta.X - 1) items[a]->_leftNeighbor.Reset(items[b]);
      if (ta.X == tb.X && tb.Y == ta.Y + 1) items[a]->_topNeighbor.Reset(items[b]);
      if (ta.X == tb.X && tb.Y == ta.Y - 1) items[a]->_bottomNeighbor.Reset(items[b]);
    }
  }
}

}  // namespace

DraggableItemContainer& InstantiateContainer(engine::World& world, const ContainerTemplate& t, int prefabId,
                                             engine::GameObject* parent, engine::Vec3 position,
                                             const BoardArraysRef& board) {
  engine::GameObject& object = world.CreateObject("DraggableItemContainer", parent);
  object.SetPosition(position);
  auto& container = object.AddComponent<DraggableItemContainer>();
  container._isFuze = t.IsFuze;
  container.SetPrefabID(prefabId);
  container.Width = t.Width;
  container.Height = t.Height;
  container.UseBoard(board);

  std::vector<DraggableItem*> items;
  for (const ContainerItemTemplate& itemTemplate : t.Items) {
    DraggableItem& item = BuildItem(world, object, container, itemTemplate);
    items.push_back(&item);
    container._draggableItems.emplace_back(&item);
    container._draggableItemsIds.push_back(itemTemplate.ID);
    if (t.IsFuze) AttachFuzeParts(item.gameObject(), t.FuzeHorizontal);
  }
  LinkNeighbours(t, items);
  return container;
}
