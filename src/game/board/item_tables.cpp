/*
 * Reads three JSON tables into records that callers share read-only: every Load function gives
 * CachedTable a resource name and a reader, and the readers all go through one list helper with a
 * function for a single element. The sprite table is a list of lists, so its reader passes the
 * sprite set reader as that element function.
 */
#include "game/board/item_tables.h"

#include "game/board/asset_json.h"
#include "game/board/table_cache.h"

namespace {

using nlohmann::json;

// Entries keep their file order, so an entry's index is its colour id or layer number. at() throws
// when the key is absent, which stops the read.
template <class T, class Read>
std::vector<T> ReadList(const json& j, const char* key, Read read) {
  std::vector<T> out;
  for (const json& entry : j.at(key)) out.push_back(read(entry));
  return out;
}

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
