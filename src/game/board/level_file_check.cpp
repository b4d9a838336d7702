#include "game/board/level_file_check.h"

#include <filesystem>

#include "game/framework/io/file_system.h"
#include "game/state/level_data.h"
#include "game/state/level_data_json.h"

namespace {

std::string Quoted(const std::string& path) { return "Level file '" + path + "'"; }

std::string EntryFault(const std::string& path, std::size_t index, const zu::tarn::game::LevelData& entry,
                       const WrapperContainerItem& templates) {
  const std::string fault = EntryTemplateFault(entry, templates);
  if (fault.empty()) return {};
  return Quoted(path) + ", LevelDataList entry " + std::to_string(index) + ": " + fault + "; the level is not built.";
}

}  // namespace

std::string EntryTemplateFault(const zu::tarn::game::LevelData& entry, const WrapperContainerItem& templates) {
  const auto count = templates.DraggableItemContainers.size();
  if (entry.PrefabID < 0 || static_cast<std::size_t>(entry.PrefabID) >= count)
    return "PrefabID " + std::to_string(entry.PrefabID) + " is not a container template (0.." +
           std::to_string(static_cast<int>(count) - 1) + ")";
  const auto& t = templates.DraggableItemContainers[static_cast<std::size_t>(entry.PrefabID)];
  if (entry.ColorID && entry.ColorID->size() > t.Items.size())
    return "ColorID has " + std::to_string(entry.ColorID->size()) + " colours but template " +
           std::to_string(entry.PrefabID) + " has " + std::to_string(t.Items.size()) + " items";
  return {};
}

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
