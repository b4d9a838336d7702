/*
 * Holds at most one level record that has passed the level rules, or the message for one that did
 * not. Read and Use both drop the old record first, run the check, then either store the new
 * record and clear the message or report the fault and return false. So a record and a message are
 * not held together.
 */
#include "game/board/level_file.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/board/level_file_check.h"
#include "game/board/wrapper_container_item.h"

bool LevelFile::Read(const std::string& path, const WrapperContainerItem& templates) {
  _levelData.reset();
  auto level = CheckLevelFile(path, templates);
  if (!level.ok) {
    ShowLevelError(level.error);
    return false;
  }
  _levelData = std::move(*level.value);
  ClearLevelError();
  return true;
}

bool LevelFile::Use(const zu::tarn::game::WrapperLevelData& record, const WrapperContainerItem& templates) {
  _levelData.reset();
  if (const std::vector<LevelRuleFault> faults = LevelFaults(record, templates); !faults.empty()) {
    const LevelRuleFault& first = faults.front();
    // Entries count from 0; -1 marks a fault of the whole record, which gets no entry prefix.
    const std::string where = first.entry >= 0 ? "LevelDataList entry " + std::to_string(first.entry) + ": " : "";
    ShowLevelError("The level " + where + first.text + "; the level is not built.");
    return false;
  }
  _levelData = record;
  ClearLevelError();
  return true;
}

void LevelFile::ClearLevelError() {
  _levelError.clear();
  if (engine::Text* text = _levelErrorText.get()) {
    text->text.clear();
    text->gameObject().SetActive(false);
  }
}

void LevelFile::ShowLevelError(const std::string& message) {
  _levelError = message;
  engine::ReportToUser(message);
  // The message is kept and reported even when the scene has no text to show it in.
  if (engine::Text* text = _levelErrorText.get()) {
    text->text = message;
    text->gameObject().SetActive(true);
  }
}
