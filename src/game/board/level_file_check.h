#pragma once
// The rule a level file must meet to be built, shared by the game and the
// level checker, so that neither plays nor passes what the other refuses.
//
// LevelFaults lists everything in a level record that would index outside the
// board or the tables: a board of 0 or over kMaxBoardSide cells a side, more
// pieces than the board has cells (then nothing else is looked at),
// MoveCount or a goal count outside 0..kMaxCount, a TargetColorsCount list
// that is not one count per goal colour, a PrefabID that names no template, a
// ColorID list longer than its template's items or holding a colour the
// tables do not have (the fuze item's reserved id is allowed), an item outside the board (the two entry rows count as
// board) and two items on one cell.
//
// CheckLevelFile hands back the record read when the file can be built (so
// the build does not read the file again), else why not, in one line that
// names the file (and the entry at fault).
#include <string>
#include <vector>

#include "engine/core/status.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"

using zu::tarn::game::kMaxBoardSide;
inline constexpr int kMaxCount = 9999;

struct LevelRuleFault {
  int entry = -1;    // index in LevelDataList, -1 when the fault is the record's
  std::string text;  // what is wrong, e.g. "PrefabID 42 is not a container template (0..18)"
};

std::vector<LevelRuleFault> LevelFaults(const zu::tarn::game::WrapperLevelData& level,
                                        const WrapperContainerItem& templates);

engine::Result<zu::tarn::game::WrapperLevelData> CheckLevelFile(const std::string& path,
                                                                const WrapperContainerItem& templates);
