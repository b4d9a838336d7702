#include "game/board/level_file_check.h"

#include <filesystem>

#include "game/framework/io/file_system.h"
#include "game/state/level_data.h"
#include "game/state/level_data_json.h"

namespace {

std::string Quoted(const std::string& path) { return "Level file '" + path + "'"; }

std::string EntryFault(const std::string& path, std::size_t index, const zu::tarn::game::LevelData& entry,
                       const WrapperContainerItem& templates) {
  const auto count = templates.DraggableItemContainers.size();
  const std::string at = Quoted(path) + ", LevelDataList entry " + std::to_string(index) + ": ";
  if (entry.PrefabID < 0 || static_cast<std::size_t>(entry.PrefabID) >= count)
    return at + "PrefabID " + std::to_string(entry.PrefabID) + " names no container template (there are " +
           std::to_string(count) + "); the level is not built.";
  const auto& t = templates.DraggableItemContainers[static_cast<std::size_t>(entry.PrefabID)];
  if (entry.ColorID && entry.ColorID->size() > t.Items.size())
    return at + "ColorID has " + std::to_string(entry.ColorID->size()) + " colours but template " +
           std::to_string(entry.PrefabID) + " has only " + std::to_string(t.Items.size()) +
           " items; the level is not built.";
  return {};
}

}  // namespace

std::string CheckLevelFile(const std::string& path, const WrapperContainerItem& templates,
                           zu::tarn::game::WrapperLevelData* out) {
  namespace io = zu::tarn::framework::io;
  const bool isUrl = path.find("://") != std::string::npos;
  std::error_code ignored;
  if (!isUrl && !std::filesystem::exists(path, ignored)) return Quoted(path) + " is missing; the level is not built.";
  const auto loaded = io::FileSystem::Load<zu::tarn::game::WrapperLevelData>(path);
  if (!loaded.ok) {
    // The reader's message names the file too; say it once.
    std::string reason = loaded.error;
    if (const std::string prefix = "'" + path + "' "; reason.rfind(prefix, 0) == 0) reason.erase(0, prefix.size());
    return Quoted(path) + " is not a valid level (" + reason + "); the level is not built.";
  }
  if (!loaded.value) return Quoted(path) + " is empty; the level is not built.";
  const auto& level = *loaded.value;
  if (level.Width <= 0 || level.Height <= 0)
    return Quoted(path) + " has no board (Width " + std::to_string(level.Width) + ", Height " +
           std::to_string(level.Height) + "); the level is not built.";
  if (level.LevelDataList)
    for (std::size_t i = 0; i < level.LevelDataList->size(); ++i)
      if (auto fault = EntryFault(path, i, (*level.LevelDataList)[i], templates); !fault.empty()) return fault;
  if (out) *out = level;
  return {};
}
