#pragma once
// Why a level file cannot be built, in one line that names the file (and the
// entry of LevelDataList at fault); empty when it can be. A level is refused
// whole: a file that is missing, empty, not a level record or without a board,
// a PrefabID that names no template, or a ColorID list longer than its
// template's item list. When it can be built and `level` is given, the record
// read is handed back, so the build does not read the file again.
#include <string>

#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"

std::string CheckLevelFile(const std::string& path, const WrapperContainerItem& templates,
                           zu::tarn::game::WrapperLevelData* level = nullptr);

// What is wrong with one LevelDataList entry against the container templates
// (a PrefabID that names no template, or more colours than the template has
// items), without the file and entry; empty when nothing is.
std::string EntryTemplateFault(const zu::tarn::game::LevelData& entry, const WrapperContainerItem& templates);
