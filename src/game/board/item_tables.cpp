#include "game/board/item_tables.h"

#include "game/board/asset_json.h"
#include "game/board/table_cache.h"

namespace {

using board_assets::ReadList;
using nlohmann::json;

WrapperColor ReadWrapperColor(const json& j) { return {ReadList<engine::Color>(j, "Colors", board_assets::ReadColor)}; }

WrapperDragItemSprites ReadSpriteSet(const json& j) {
  return {ReadList<engine::Sprite>(j, "SpriteList", board_assets::ReadSprite)};
}

WrapperAllDragItemSprites ReadAllSprites(const json& j) {
  return {ReadList<WrapperDragItemSprites>(j, "WrapperDragItemSpritesList", ReadSpriteSet)};
}

WrapperDestroyParticles ReadParticles(const json& j) {
  return {ReadList<engine::ParticleEffect>(j, "ParticleSystems", board_assets::ReadParticleEffect)};
}

}  // namespace

std::shared_ptr<const WrapperColor> LoadWrapperColor() {
  return board_assets::CachedTable<WrapperColor>("WrapperColor", ReadWrapperColor);
}

std::shared_ptr<const WrapperAllDragItemSprites> LoadWrapperAllDragItemSprites() {
  return board_assets::CachedTable<WrapperAllDragItemSprites>("WrapperAllDragItemSprites", ReadAllSprites);
}

std::shared_ptr<const WrapperDestroyParticles> LoadWrapperDestroyParticles() {
  return board_assets::CachedTable<WrapperDestroyParticles>("WrapperDestroyParticles", ReadParticles);
}
