/*
 * Builds three shared read-only tables from JSON assets. Each public loader gives CachedTable the
 * asset's name and one of the readers below, which takes the list under a fixed key and turns its
 * elements into engine values. The key strings are the only link between a field here and its data
 * in the asset.
 */
#include "game/board/item_tables.h"

#include "game/board/asset_json.h"
#include "game/board/table_cache.h"

namespace {

using board_assets::ReadList;
using json = engine::Json;

WrapperColor ReadWrapperColor(const json& j) { return {ReadList<engine::Color>(j, "Colors", board_assets::ReadColor)}; }

WrapperDragItemSprites ReadSpriteSet(const json& j) {
  return {ReadList<engine::Sprite>(j, "SpriteList", board_assets::ReadSprite)};
}

// The one nested table: each element of the outer list is an object with its own SpriteList, which
// ReadSpriteSet reads.
WrapperAllDragItemSprites ReadAllSprites(const json& j) {
  return {ReadList<WrapperDragItemSprites>(j, "WrapperDragItemSpritesList", ReadSpriteSet)};
}

WrapperDestroyParticles ReadParticles(const json& j) {
  return {ReadList<engine::ParticleEffect>(j, "ParticleSystems", board_assets::ReadParticleEffect)};
}

}  // namespace

std::shared_ptr<const WrapperColor> LoadWrapperColor(engine::Resources& resources) {
  return board_assets::CachedTable<WrapperColor>(resources, "WrapperColor", ReadWrapperColor);
}

std::shared_ptr<const WrapperAllDragItemSprites> LoadWrapperAllDragItemSprites(engine::Resources& resources) {
  return board_assets::CachedTable<WrapperAllDragItemSprites>(resources, "WrapperAllDragItemSprites", ReadAllSprites);
}

std::shared_ptr<const WrapperDestroyParticles> LoadWrapperDestroyParticles(engine::Resources& resources) {
  return board_assets::CachedTable<WrapperDestroyParticles>(resources, "WrapperDestroyParticles", ReadParticles);
}
