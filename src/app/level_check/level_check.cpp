#include "app/level_check/level_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <utility>

#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "game/board/level_file_check.h"
#include "game/framework/io/file_system.h"
#include "game/state/level_data.h"
#include "game/state/level_data_json.h"
#include "game/state/level_names.h"

namespace blockfuze::app::level_check {
namespace {

namespace fs = std::filesystem;
using zu::tarn::game::LevelData;
using zu::tarn::game::WrapperLevelData;

const std::string kTutorialFile = zu::tarn::game::LevelFileName(1, true);
constexpr int kLastLevelFile = 23;

std::vector<std::string> RequiredFiles() {
  std::vector<std::string> names{kTutorialFile};
  for (int n = 1; n <= kLastLevelFile; ++n) names.push_back(zu::tarn::game::LevelFileName(n));
  return names;
}

void CheckLevel(const std::string& file, const WrapperLevelData& level, const WrapperContainerItem& templates,
                std::vector<LevelFault>& faults) {
  // What the game refuses to build, in its words.
  const std::vector<LevelRuleFault> refused = LevelFaults(level, templates);
  for (const LevelRuleFault& f : refused) faults.push_back({file, f.entry, f.text});
  if (level.Width <= 0 || level.Height <= 0) return;

  // What the game builds but a designer did not mean.
  for (const LevelRuleFault& f : LevelDesignFaults(level, templates, file == kTutorialFile))
    faults.push_back({file, f.entry, f.text});
}

}  // namespace

std::string LevelFault::Line() const {
  return file + ": " + (entry >= 0 ? "entry " + std::to_string(entry) + ": " : std::string()) + text;
}

std::string LevelFolderOf(const std::string& dir) {
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as no folder instead of throwing.
  if (const fs::path nested = fs::path(dir) / "LevelDatas"; fs::is_directory(nested, ec)) return nested.string();
  if (fs::is_directory(dir, ec)) return dir;
  return {};
}

LevelCheckReport CheckLevelFolder(const std::string& levelFolder, const WrapperContainerItem& templates) {
  namespace io = zu::tarn::framework::io;
  LevelCheckReport report;
  std::vector<std::string> names;
  std::error_code ec;
  // Every entry named like a level file, be it a folder, a pipe or a link to a
  // device: the reader refuses those in words rather than the checker passing
  // over them without a word.
  for (const auto& f : fs::directory_iterator(levelFolder, ec))
    if (f.path().extension() == ".json") names.push_back(f.path().filename().string());
  std::sort(names.begin(), names.end());

  for (const std::string& name : names) {
    ++report.filesChecked;
    const auto loaded = io::FileSystem::Load<WrapperLevelData>((fs::path(levelFolder) / name).string(),
                                                               zu::tarn::game::kMaxLevelFileBytes);
    if (!loaded.ok) {
      // The reader's message starts with the quoted path: the line names the file already.
      std::string reason = loaded.error;
      if (const auto quote = reason.find("' "); !reason.empty() && reason.front() == '\'' && quote != std::string::npos)
        reason.erase(0, quote + 2);
      report.faults.push_back({name, -1, "unreadable or not a level record: " + reason});
    } else if (!loaded.value) {
      report.faults.push_back({name, -1, "empty"});
    } else {
      CheckLevel(name, *loaded.value, templates, report.faults);
    }
  }
  for (const std::string& name : RequiredFiles())
    if (!std::binary_search(names.begin(), names.end(), name))
      report.faults.push_back({name, -1, "missing (the tutorial file and files 0001 to 0023 are needed)"});
  return report;
}

int RunLevelCheck(const std::string& dir, const std::string& assetsFolder, std::ostream& out, std::ostream& err) {
  const std::string folder = LevelFolderOf(dir);
  if (folder.empty()) {
    err << "blockfuze: --check-levels: '" << dir << "' is not a folder\n";
    return 2;
  }
  // The templates come through the game's own loader, which needs a runtime;
  // no backend is made.
  engine::RuntimeOptions options;
  options.assetsFolder = assetsFolder;
  options.dataFolder = dir;
  engine::Runtime runtime(options, nullptr, std::make_unique<engine::Preferences>());
  const auto templates = LoadWrapperContainerItem(runtime.resources());

  LevelCheckReport report;
  if (templates->DraggableItemContainers.empty())
    report.faults.push_back({"WrapperContainerItem.json", -1, "no container templates in '" + assetsFolder + "'"});
  else
    report = CheckLevelFolder(folder, *templates);

  for (const LevelFault& f : report.faults) out << f.Line() << '\n';
  out << report.filesChecked << " level files checked in " << folder << ": " << report.faults.size()
      << (report.faults.size() == 1 ? " fault" : " faults") << '\n';
  return report.faults.empty() ? 0 : 1;
}

}  // namespace blockfuze::app::level_check
