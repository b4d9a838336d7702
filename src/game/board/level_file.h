#pragma once
// The level being played as read from its file at its start, or why it could
// not be read: the fault is shown on screen (and printed headless), and the
// board is built from the record only.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/state/level_data.h"

namespace engine {
class Text;
}
struct WrapperContainerItem;

class LevelFile {
 public:
  // Scene setting: where a level that cannot be built says why.
  engine::Handle<engine::Text> _levelErrorText;

  // Reads and checks the file against the templates: the record when it can
  // be built (the fault shown before cleared), otherwise none and the fault
  // shown. False when the level cannot be built.
  bool Read(const std::string& path, const WrapperContainerItem& templates);
  // The same for a record handed in rather than read (the level studio's):
  // checked by the same rule, its fault shown in the same way.
  bool Use(const zu::tarn::game::WrapperLevelData& record, const WrapperContainerItem& templates);
  const std::optional<zu::tarn::game::WrapperLevelData>& record() const { return _levelData; }
  // Empty while the level could be built.
  const std::string& error() const { return _levelError; }

 private:
  void ShowLevelError(const std::string& message);
  void ClearLevelError();

  std::optional<zu::tarn::game::WrapperLevelData> _levelData;
  std::string _levelError;
};
