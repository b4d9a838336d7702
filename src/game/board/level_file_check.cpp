/*
 * Decides whether a level can be built and, when it cannot, says why. CheckLevelFile and
 * CheckLevelText differ in where the text comes from; both pass the reader's result to Checked,
 * which runs LevelFaults and turns the first fault into one line of text. LevelFaults itself
 * collects a list: it stops early where the board's size or the number of pieces makes the later
 * checks pointless, and otherwise goes on to the end. LevelDesignFaults is a separate pass that
 * neither of the two entry points runs, so a caller that wants it must call it too.
 */
#include "game/board/level_file_check.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/prefs/file_layer.h"
#include "game/board/draggable_item.h"
#include "game/framework/io/file_system.h"
#include "game/state/level_data_json.h"

namespace {

using zu::tarn::game::LevelData;
using zu::tarn::game::WrapperLevelData;

std::string Quoted(const std::string& path) { return "Level file '" + path + "'"; }

// What the reader made of a level's text, checked by the level rule: the
// same words for a file and for a text handed in (a browser's upload).
engine::Result<WrapperLevelData> Checked(const std::string& path, engine::Result<WrapperLevelData> loaded,
                                         const WrapperContainerItem& templates) {
  using Level = engine::Result<WrapperLevelData>;
  if (!loaded.ok) {
    // The reader's message names the file too; say it once.
    std::string reason = loaded.error;
    // rfind from position 0 tests for a prefix only: for path a.json the error "'a.json' bad
    // number" becomes "bad number", while a message that names the path further on is left as it
    // is.
    if (const std::string prefix = "'" + path + "' "; reason.rfind(prefix, 0) == 0) reason.erase(0, prefix.size());
    // The reader's kind is passed on, so a caller can still tell one sort of read failure from
    // another.
    return Level::Failed(Quoted(path) + " is not a valid level (" + reason + "); the level is not built.", loaded.kind);
  }
  // A read can succeed and still bring no value; the dereference below depends on this test.
  if (!loaded.value) return Level::Failed(Quoted(path) + " is empty; the level is not built.");
  const std::vector<LevelRuleFault> faults = LevelFaults(*loaded.value, templates);
  if (!faults.empty()) {
    // Only the first fault goes into the message, so mending a file may bring up the next one.
    const LevelRuleFault& first = faults.front();
    const std::string where = first.entry >= 0 ? ", LevelDataList entry " + std::to_string(first.entry) : "";
    return Level::Failed(Quoted(path) + where + ": " + first.text + "; the level is not built.");
  }
  return Level::Done(std::move(loaded.value));
}

std::string Cell(std::int64_t c, std::int64_t r) {
  std::string s = "(";
  s += std::to_string(c);
  s += ", ";
  s += std::to_string(r);
  s += ')';
  return s;
}

// Returns an empty string for a value in range, both ends included: 0 and 9999 pass, -1 and 10000
// do not.
std::string CountFault(const std::string& what, int value) {
  if (value >= 0 && value <= kMaxCount) return {};
  return what + " is " + std::to_string(value) + ", outside 0.." + std::to_string(kMaxCount);
}

// The template of an entry and its colours, or why there is none.
std::string EntryTemplateFault(const LevelData& entry, const WrapperContainerItem& templates) {
  const auto count = templates.DraggableItemContainers.size();
  // The sign is tested before the cast, as a negative id made unsigned would turn into a huge
  // index. With 19 templates the ids 0 to 18 pass and 19 is refused.
  if (entry.PrefabID < 0 || static_cast<std::size_t>(entry.PrefabID) >= count)
    return "PrefabID " + std::to_string(entry.PrefabID) + " is not a container template (0.." +
           std::to_string(static_cast<int>(count) - 1) + ")";
  const auto& t = templates.DraggableItemContainers[static_cast<std::size_t>(entry.PrefabID)];
  // A shorter list is allowed, since the items past its end keep the template's colours; a longer
  // one would colour items that do not exist.
  if (entry.ColorID && entry.ColorID->size() > t.Items.size())
    return "ColorID has " + std::to_string(entry.ColorID->size()) + " colours but template " +
           std::to_string(entry.PrefabID) + " has " + std::to_string(t.Items.size()) + " items";
  // Reports the first bad colour and stops, so an entry yields at most one fault from here.
  if (entry.ColorID)
    for (std::size_t k = 0; k < entry.ColorID->size(); ++k)
      if (const int colour = (*entry.ColorID)[k];
          (colour < 0 || colour >= zu::tarn::game::kItemColourCount) && colour != DraggableItem::kFuzeId)
        return "ColorID entry " + std::to_string(k) + " is " + std::to_string(colour) + "; colours are 0.." +
               std::to_string(zu::tarn::game::kItemColourCount - 1) + " and " + std::to_string(DraggableItem::kFuzeId) +
               " (a fuze item)";
  return {};
}

// The colour of each item of an entry: its ColorID where given, else the
// template's own colour (the board keeps the template's colours past the list).
int ItemColour(const LevelData& entry, const ContainerTemplate& t, std::size_t k) {
  // `k` must be an index into the template's items. With ColorID {4} and two items, item 0 gets 4
  // and item 1 its template's ID.
  if (entry.ColorID && k < entry.ColorID->size()) return (*entry.ColorID)[k];
  return t.Items[k].ID;
}

}  // namespace

std::vector<LevelRuleFault> LevelFaults(const WrapperLevelData& level, const WrapperContainerItem& templates) {
  std::vector<LevelRuleFault> faults;
  auto fault = [&faults](int entry, std::string text, LevelRuleKind kind = LevelRuleKind::Record, std::int64_t c = 0,
                         std::int64_t r = 0) {
    faults.push_back({entry, std::move(text), kind, c, r});
  };
  // Everything below is sized by Width and Height, so a board without cells ends the check here.
  if (level.Width <= 0 || level.Height <= 0) {
    fault(-1, "no board (Width " + std::to_string(level.Width) + ", Height " + std::to_string(level.Height) + ")");
    return faults;
  }
  // This limit also bounds the size of the `owner` table built below.
  if (level.Width > kMaxBoardSide || level.Height > kMaxBoardSide) {
    fault(-1, "board too large (Width " + std::to_string(level.Width) + ", Height " + std::to_string(level.Height) +
                  "; at most " + std::to_string(kMaxBoardSide) + " a side)");
    return faults;
  }
  if (std::string f = CountFault("MoveCount", level.MoveCount); !f.empty()) fault(-1, std::move(f));
  if (level.TargetColorsCount) {
    const auto& goals = *level.TargetColorsCount;
    // A list of the wrong length is reported, and its counts are still checked one by one.
    if (goals.size() != static_cast<std::size_t>(zu::tarn::game::kGoalColorCount))
      fault(-1, "TargetColorsCount has " + std::to_string(goals.size()) + " counts; a level has " +
                    std::to_string(zu::tarn::game::kGoalColorCount));
    for (std::size_t i = 0; i < goals.size(); ++i)
      if (std::string f = CountFault("TargetColorsCount entry " + std::to_string(i), goals[i]); !f.empty())
        fault(-1, std::move(f));
  }

  const std::int64_t rows = level.Height + 2;  // two entry rows on top of the playing area
  const std::vector<LevelData> none;
  const auto& entries = level.LevelDataList ? *level.LevelDataList : none;
  // Each piece holds an item and no two share a cell: more pieces than cells
  // cannot all stand, and the file is not looked at further.
  const std::int64_t cells = std::int64_t{level.Width} * rows;
  // Width 6 and Height 8 give 10 rows and 60 cells, so a list of 61 entries is refused before a
  // single cell is looked at.
  if (static_cast<std::int64_t>(entries.size()) > cells) {
    fault(-1, std::to_string(entries.size()) + " pieces cannot fit on a board of " + std::to_string(cells) +
                  " cells (Width " + std::to_string(level.Width) + ", Height " + std::to_string(level.Height) +
                  " and the two entry rows)");
    return faults;
  }
  // The first entry standing on each cell (column-major), -1 for none: one
  // look per item, however many pieces the board holds.
  std::vector<int> owner(static_cast<std::size_t>(cells), -1);
  std::vector<int> overlapped;  // entries this one was reported on, a few at most
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LevelData& e = entries[i];
    const int index = static_cast<int>(i);
    // A colour fault does not end the entry: its template is still known, so its items are checked
    // for their places as well.
    if (std::string refused = EntryTemplateFault(e, templates); !refused.empty())
      fault(index, std::move(refused), LevelRuleKind::Entry);
    if (e.PrefabID < 0 || static_cast<std::size_t>(e.PrefabID) >= templates.DraggableItemContainers.size())
      continue;  // no shape to look at
    const ContainerTemplate& t = templates.DraggableItemContainers[static_cast<std::size_t>(e.PrefabID)];
    bool outside = false;
    overlapped.clear();
    for (const ContainerItemTemplate& item : t.Items) {
      // Wide enough that a position near the 32-bit limits cannot wrap.
      const std::int64_t c = std::int64_t{e.PositionX} + item.X;
      const std::int64_t r = std::int64_t{e.PositionY} + item.Y;
      if (c < 0 || c >= level.Width || r < 0 || r >= rows) {
        // One report per entry is enough; the flag holds back the others while the remaining items
        // are still entered in `owner`.
        if (!outside)
          fault(index,
                "item at " + Cell(c, r) + " is outside the board (columns 0.." + std::to_string(level.Width - 1) +
                    ", rows 0.." + std::to_string(rows - 1) + ")",
                LevelRuleKind::Outside, c, r);
        outside = true;
        continue;
      }
      // Column-major index: with 10 rows, column 2 row 3 is slot 23.
      int& first = owner[static_cast<std::size_t>(c * rows + r)];
      // The first entry keeps the cell. A third piece on it is reported against that first one,
      // not against the second.
      if (first < 0) {
        first = index;
      } else if (std::find(overlapped.begin(), overlapped.end(), first) == overlapped.end()) {
        // Two pieces sharing several cells give one fault, at the first shared cell met.
        overlapped.push_back(first);
        fault(index, "overlaps entry " + std::to_string(first) + " at " + Cell(c, r), LevelRuleKind::Overlap, c, r);
      }
    }
  }
  return faults;
}

std::vector<LevelRuleFault> LevelDesignFaults(const WrapperLevelData& level, const WrapperContainerItem& templates,
                                              bool tutorial) {
  std::vector<LevelRuleFault> faults;
  const std::vector<LevelData> none;
  const auto& entries = level.LevelDataList ? *level.LevelDataList : none;
  std::set<int> colours;
  for (const LevelData& e : entries) {
    if (e.PrefabID < 0 || static_cast<std::size_t>(e.PrefabID) >= templates.DraggableItemContainers.size()) continue;
    const ContainerTemplate& t = templates.DraggableItemContainers[static_cast<std::size_t>(e.PrefabID)];
    // Goes over the template's items rather than ColorID, so items past the end of a short list
    // count with their own colours.
    for (std::size_t k = 0; k < t.Items.size(); ++k) colours.insert(ItemColour(e, t, k));
  }
  if (tutorial && entries.size() < kTutorialContainers)
    faults.push_back({-1,
                      std::to_string(entries.size()) + " containers; the tutorial needs at least " +
                          std::to_string(kTutorialContainers),
                      LevelRuleKind::TutorialTooSmall});
  if (level.TargetColorsCount)
    for (std::size_t i = 0; i < level.TargetColorsCount->size(); ++i) {
      const int goal = (*level.TargetColorsCount)[i];
      // A goal's index is the item colour it asks for; a count of 0 asks for nothing and is passed
      // over.
      if (goal > 0 && !colours.contains(static_cast<int>(i))) {
        LevelRuleFault f{-1,
                         "goal colour " + std::to_string(i) + " (TargetColorsCount " + std::to_string(goal) +
                             ") is on no container of the board",
                         LevelRuleKind::GoalWithoutItem};
        f.colour = static_cast<int>(i);
        faults.push_back(std::move(f));
      }
    }
  return faults;
}

engine::Result<WrapperLevelData> CheckLevelFile(const std::string& path, const WrapperContainerItem& templates) {
  namespace io = zu::tarn::framework::io;
  using Level = engine::Result<WrapperLevelData>;
  // A path with :// in it skips the file test and goes straight to Load, whose failure Checked
  // then words.
  const bool isUrl = path.find("://") != std::string::npos;
  if (!isUrl && !engine::PlatformFiles()->Exists(path))
    return Level::Failed(Quoted(path) + " is missing; the level is not built.", engine::Status::Kind::NotFound);
  return Checked(path, io::FileSystem::Load<WrapperLevelData>(path, zu::tarn::game::kMaxLevelFileBytes), templates);
}

engine::Result<WrapperLevelData> CheckLevelText(const std::string& name, const std::string& text,
                                                const WrapperContainerItem& templates) {
  namespace io = zu::tarn::framework::io;
  using Level = engine::Result<WrapperLevelData>;
  // Measured before parsing; a text of exactly the limit is still accepted.
  if (text.size() > zu::tarn::game::kMaxLevelFileBytes)
    return Level::Failed(Quoted(name) + " is not a valid level (larger than " +
                         std::to_string(zu::tarn::game::kMaxLevelFileBytes) + " bytes); the level is not built.");
  return Checked(name, io::FileSystem::Parse<WrapperLevelData>(text, name), templates);
}
