/*
 * Turns the container template asset into a table of plain structs, read from the outside in: the
 * wrapper, its templates, then their items. A template or item that is not an object throws, and
 * CachedTable catches the throw, so one such entry empties the whole table instead of dropping
 * only itself.
 */
#include "game/board/wrapper_container_item.h"

#include <string>

#include "game/board/asset_json.h"
#include "game/board/table_cache.h"

namespace {

using json = engine::Json;

using board_assets::ReadIf;
using board_assets::ReadList;

// `what` opens the error's sentence, as in "a template item must be an object, not ...".
void RequireObject(const json& j, const char* what) {
  if (!j.IsObject())
    throw engine::JsonError(std::string(what) + " must be an object, not " + engine::JsonValueWords(j));
}

ContainerItemTemplate ReadItem(const json& j) {
  RequireObject(j, "a template item");
  ContainerItemTemplate item;
  ReadIf(j, "X", item.X);
  ReadIf(j, "Y", item.Y);
  ReadIf(j, "ID", item.ID);
  return item;
}

// Members missing from an entry keep their defaults; "Name" and other extra
// members are for the level maker's eyes only.
ContainerTemplate ReadTemplate(const json& j) {
  RequireObject(j, "a container template");
  ContainerTemplate t;
  ReadIf(j, "Width", t.Width);
  ReadIf(j, "Height", t.Height);
  ReadIf(j, "IsFuze", t.IsFuze);
  ReadIf(j, "FuzeHorizontal", t.FuzeHorizontal);
  if (j.Contains("Items")) t.Items = ReadList<ContainerItemTemplate>(j, "Items", ReadItem);
  return t;
}

WrapperContainerItem ReadWrapper(const json& j) {
  return {ReadList<ContainerTemplate>(j, "DraggableItemContainers", ReadTemplate)};
}

}  // namespace

std::shared_ptr<const WrapperContainerItem> LoadWrapperContainerItem(engine::Resources& resources) {
  return board_assets::CachedTable<WrapperContainerItem>(resources, "WrapperContainerItem", ReadWrapper);
}
