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
// CheckLevelFile (or CheckLevelText, for a text with no file) hands back the record read when the file can be built (so
// the build does not read the file again), else why not, in one line that
// names the file (and the entry at fault).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/status.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"

using zu::tarn::game::kMaxBoardSide;
inline constexpr int kMaxCount = 9999;

// What a fault is about, so that an editor can say it in its own words.
enum class LevelRuleKind {
  Record,            // the board's size, the moves or the goals
  Entry,             // an entry's template or colours
  Outside,           // an item off the board; `column`, `row` name it
  Overlap,           // an item on a cell another entry holds; `column`, `row` name it
  GoalWithoutItem,   // a goal on a colour no item has; `colour` names it
  TutorialTooSmall,  // a tutorial with fewer pieces than it teaches with
};

struct LevelRuleFault {
  int entry = -1;    // index in LevelDataList, -1 when the fault is the record's
  std::string text;  // what is wrong, e.g. "PrefabID 42 is not a container template (0..18)"
  LevelRuleKind kind = LevelRuleKind::Record;
  std::int64_t column = 0, row = 0;  // Outside, Overlap
  int colour = -1;                   // GoalWithoutItem
};

std::vector<LevelRuleFault> LevelFaults(const zu::tarn::game::WrapperLevelData& level,
                                        const WrapperContainerItem& templates);

// What the game builds but a designer did not mean, which the level checker
// and the level studio both refuse: a goal on a colour no item of the board
// has, and (for the tutorial's file) fewer containers than the tutorial
// teaches with (its 1st, 8th and 6th). Entries naming no template are passed
// over (LevelFaults names them).
inline constexpr std::size_t kTutorialContainers = 8;
std::vector<LevelRuleFault> LevelDesignFaults(const zu::tarn::game::WrapperLevelData& level,
                                              const WrapperContainerItem& templates, bool tutorial);

engine::Result<zu::tarn::game::WrapperLevelData> CheckLevelFile(const std::string& path,
                                                                const WrapperContainerItem& templates);
// The same check of a level's text handed in without a file (`name` stands
// for the file in the words).
engine::Result<zu::tarn::game::WrapperLevelData> CheckLevelText(const std::string& name, const std::string& text,
                                                                const WrapperContainerItem& templates);
