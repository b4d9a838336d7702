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
  _levelError.clear();
  if (engine::Text* text = _levelErrorText.get()) {
    text->text.clear();
    text->gameObject().SetActive(false);
  }
  return true;
}

void LevelFile::ShowLevelError(const std::string& message) {
  _levelError = message;
  engine::ReportToUser(message);
  if (engine::Text* text = _levelErrorText.get()) {
    text->text = message;
    text->gameObject().SetActive(true);
  }
}
