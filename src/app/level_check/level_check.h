#pragma once
// The level checker: every fault of a folder of level files that would stop a
// level from being built or played as meant, one line each, so a level
// designer sees them all at once instead of one broken level at a time.
#include <iosfwd>
#include <string>
#include <vector>

#include "game/board/wrapper_container_item.h"

namespace blockfuze::app::level_check {

struct LevelFault {
  std::string file;          // file name only, e.g. "LevelData_0007.json"
  int entry = -1;            // index in LevelDataList, -1 when the fault is the file's
  std::string text;          // what is wrong
  std::string Line() const;  // "FILE: entry N: TEXT" or "FILE: TEXT"
};

struct LevelCheckReport {
  int filesChecked = 0;
  std::vector<LevelFault> faults;
};

// The folder that holds the level files: DIR/LevelDatas when it exists, else
// DIR itself (DIR may name the LevelDatas folder). Empty when neither is a folder.
std::string LevelFolderOf(const std::string& dir);

// Checks every "*.json" file of `levelFolder` against `templates`, and that
// the tutorial file and files 0001 to 0023 are all there.
LevelCheckReport CheckLevelFolder(const std::string& levelFolder, const WrapperContainerItem& templates);

// The command: reads the templates from `assetsFolder`, checks the level files
// under `dir`, writes one line per fault and a summary to `out` (usage
// problems to `err`). Returns 0 when clean, 1 on any fault, 2 on bad usage.
int RunLevelCheck(const std::string& dir, const std::string& assetsFolder, std::ostream& out, std::ostream& err);

}  // namespace blockfuze::app::level_check
