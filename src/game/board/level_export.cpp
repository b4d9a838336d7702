#include "game/board/level_export.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/framework/io/file_system.h"
#include "game/state/game_model.h"
#include "game/state/level_data_json.h"

namespace {

constexpr int kExportMoveCount = 30;
// Ten of each of the first three goal colours; a level file holds a count for
// every goal colour, so the others are 0.
constexpr int kExportGoalCount = 10, kExportGoalColours = 3;
const char* const kExportFileName = "LevelData_0001";

}  // namespace

void ExportLevel(const GridManager& board) {
  zu::tarn::game::WrapperLevelData record;
  record.Height = board.height();
  record.Width = board.width();
  record.MoveCount = kExportMoveCount;
  std::vector<int> goals(zu::tarn::game::kGoalColorCount, 0);
  for (int i = 0; i < kExportGoalColours && i < zu::tarn::game::kGoalColorCount; ++i)
    goals[static_cast<std::size_t>(i)] = kExportGoalCount;
  record.TargetColorsCount = std::move(goals);
  record.LevelDataList = std::vector<zu::tarn::game::LevelData>{};
  for (const auto& handle : board.draggableItemContainers()) {
    DraggableItemContainer* container = handle.get();
    if (!container) continue;
    const engine::Vec3 p = container->gameObject().position();
    record.LevelDataList->push_back({container->PrefabID(), container->DraggableItemsIds(),
                                     static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y))});
  }
  // The game scene's log is off: a failed export must still say so. The
  // model writes through WriteLevelFile's writer.
  std::string error;
  if (!board.gameModel().SaveData(kExportFileName, record, &error))
    engine::ReportToUser("the level could not be exported: " + error);
}

engine::Status WriteLevelFile(const std::string& path, const zu::tarn::game::WrapperLevelData& level) {
  return zu::tarn::framework::io::FileSystem::Save(path, level);
}

std::string LevelFileText(const zu::tarn::game::WrapperLevelData& level) { return ToJson(level).Dump(); }
