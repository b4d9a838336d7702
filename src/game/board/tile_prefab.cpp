#include "game/board/tile_prefab.h"

#include "engine/render/sprite_renderer.h"
#include "game/board/item_look.h"
#include "game/board/tile.h"

engine::Prefab MakeTilePrefab() {
  return [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
    engine::GameObject& object = world.CreateObject("Tile", parent);
    object.AddComponent<Tile>();
    // The cell covers the square right of and below the tile's position, like
    // the item that stands on it.
    engine::GameObject& cell = world.CreateObject("Cell", &object);
    cell.SetLocalPosition(board_look::kCellCentreOffset);
    engine::Sprite sprite = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
    sprite.radius = 0.18f;
    auto& renderer =
        cell.AddComponent<engine::SpriteRenderer>(sprite, engine::Color::Hex(0x2a3147), board_look::kTileSortingOrder);
    renderer.size = {0.94f, 0.94f};
    return object;
  };
}
