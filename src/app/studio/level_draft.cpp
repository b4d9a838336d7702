/*
 * Turns the designer's edits into new level records and lets in only those the rules accept. An
 * edit changes a copy of the current record and passes it to Apply, which asks Words for a fault;
 * with none, the copy becomes the record and the old one goes on the undo stack. Undo and Redo
 * move whole records between the stacks without asking again. The palette is kept apart: it is
 * what Place puts down, and choosing from it leaves the record alone. A goal for a colour that no
 * item has is a fault, so pieces come before their goals.
 */
#include "app/studio/level_draft.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "game/board/draggable_item.h"
#include "game/board/level_file_check.h"

namespace blockfuze::app::studio {
namespace {

using zu::tarn::game::LevelData;

// The words of the colour table's tints, in id order.
const char* const kColourWords[zu::tarn::game::kItemColourCount] = {"blue",  "orange", "green", "yellow", "sky",
                                                                    "amber", "pink",   "grey",  "white",  "brown"};

std::string CellWords(std::int64_t column, std::int64_t row) {
  return std::to_string(column) + "," + std::to_string(row);
}

const ContainerTemplate* TemplateOf(const WrapperContainerItem& templates, int prefabId) {
  if (prefabId < 0 || static_cast<std::size_t>(prefabId) >= templates.DraggableItemContainers.size()) return nullptr;
  return &templates.DraggableItemContainers[static_cast<std::size_t>(prefabId)];
}

std::vector<LevelData>& Entries(WrapperLevelData& level) {
  if (!level.LevelDataList) level.LevelDataList.emplace();
  return *level.LevelDataList;
}

bool ValidColour(int colour) {
  return (colour >= 0 && colour < zu::tarn::game::kItemColourCount) || colour == DraggableItem::kFuzeId;
}

}  // namespace

std::string ColourName(int colour) {
  if (colour >= 0 && colour < zu::tarn::game::kItemColourCount) return kColourWords[colour];
  if (colour == DraggableItem::kFuzeId) return "fuze";
  return std::to_string(colour);
}

// Names are tried first and must match exactly, so "sky" gives 4 and "Sky" gives -1. A number has
// to fill the whole word: "3" is taken, "3x" and "+3" are not.
int ColourFromWord(const std::string& word) {
  for (int c = 0; c < zu::tarn::game::kItemColourCount; ++c)
    if (word == kColourWords[c]) return c;
  if (word == "fuze") return DraggableItem::kFuzeId;
  int number = -1;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
  return ec == std::errc() && end == word.data() + word.size() && ValidColour(number) ? number : -1;
}

// Keeps a reference to the templates, not a copy, so they have to outlive the draft. Choosing
// shape 0 at the end gives Place a piece to put down from the start, provided that shape exists.
LevelDraft::LevelDraft(const WrapperContainerItem& templates) : templates_(templates) {
  record_.Width = kNewWidth;
  record_.Height = kNewHeight;
  record_.MoveCount = kNewMoves;
  record_.TargetColorsCount = std::vector<int>(zu::tarn::game::kGoalColorCount, 0);
  record_.LevelDataList = std::vector<LevelData>{};
  ChooseTemplate(0);
}

// Reports just the first fault, and an empty string means the level is accepted. The design rule
// is asked only when the level rule finds nothing, and never as the tutorial here, so a draft with
// few pieces can still be edited; WhyNotPlay makes that check later.
std::string LevelDraft::Words(const WrapperLevelData& level) const {
  std::vector<LevelRuleFault> faults = LevelFaults(level, templates_);
  if (faults.empty()) faults = LevelDesignFaults(level, templates_, /*tutorial=*/false);
  if (faults.empty()) return {};
  const LevelRuleFault& f = faults.front();
  const std::string board = std::to_string(level.Width) + "x" + std::to_string(level.Height);
  switch (f.kind) {
    case LevelRuleKind::Overlap:
      return "Cell " + CellWords(f.column, f.row) + " already holds a piece";
    case LevelRuleKind::Outside:
      return "Item at " + CellWords(f.column, f.row) + " is outside the " + board + " board and its two entry rows";
    case LevelRuleKind::GoalWithoutItem:
      return "Goal for " + ColourName(f.colour) + ", but no item is " + ColourName(f.colour);
    case LevelRuleKind::Record:
    case LevelRuleKind::Entry:
    case LevelRuleKind::TutorialTooSmall:
      break;
  }
  std::string text = f.text;
  if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  return text;
}

bool LevelDraft::Apply(WrapperLevelData next, const std::string& action) {
  if (const std::string why = Words(next); !why.empty()) {
    refusal_ = action + ": " + why;
    return false;
  }
  refusal_.clear();
  // An edit that changes nothing succeeds but leaves no undo step and keeps the redo stack. The
  // test has to come before record_ is moved from below.
  if (next == record_) return true;
  undo_.push_back(std::move(record_));
  if (undo_.size() > kMaxUndoSteps) undo_.erase(undo_.begin());
  redo_.clear();
  record_ = std::move(next);
  return true;
}

bool LevelDraft::Resize(int width, int height) {
  WrapperLevelData next = record_;
  next.Width = width;
  next.Height = height;
  return Apply(std::move(next), "Size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
}

bool LevelDraft::SetMoves(int moves) {
  WrapperLevelData next = record_;
  next.MoveCount = moves;
  return Apply(std::move(next), std::to_string(moves) + " moves refused");
}

bool LevelDraft::SetGoal(int colour, int count) {
  // Checked here because the colour is used as an index into the goal list before Apply sees the
  // record.
  if (colour < 0 || colour >= zu::tarn::game::kGoalColorCount) {
    refusal_ = "Goal refused: goals are for colours 0.." + std::to_string(zu::tarn::game::kGoalColorCount - 1);
    return false;
  }
  WrapperLevelData next = record_;
  if (!next.TargetColorsCount) next.TargetColorsCount = std::vector<int>(zu::tarn::game::kGoalColorCount, 0);
  (*next.TargetColorsCount)[static_cast<std::size_t>(colour)] = count;
  return Apply(std::move(next), "Goal of " + std::to_string(count) + " " + ColourName(colour) + " refused");
}

bool LevelDraft::Place(int column, int row) {
  WrapperLevelData next = record_;
  // The cell becomes the entry's position, and each item lies at its own offset from it, as
  // EntryAt reads it back. The palette's colours are copied, so later choices do not repaint
  // placed pieces.
  Entries(next).push_back({template_, colours_, column, row});
  return Apply(std::move(next), "Piece at " + CellWords(column, row) + " refused");
}

int LevelDraft::EntryAt(int column, int row) const {
  if (!record_.LevelDataList) return -1;
  const auto& entries = *record_.LevelDataList;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ContainerTemplate* t = TemplateOf(templates_, entries[i].PrefabID);
    if (!t) continue;
    // A piece is found by any of its items, not by its position: an entry at (2, 3) with an item
    // offset of (1, 0) is hit at (3, 3).
    for (const ContainerItemTemplate& item : t->Items)
      if (entries[i].PositionX + item.X == column && entries[i].PositionY + item.Y == row) return static_cast<int>(i);
  }
  return -1;
}

bool LevelDraft::Remove(int column, int row) {
  const int entry = EntryAt(column, row);
  if (entry < 0) {
    refusal_ = "Nothing to remove: cell " + CellWords(column, row) + " holds no piece";
    return false;
  }
  // Removal can be refused too, for example when it takes the last item of a colour that still has
  // a goal.
  WrapperLevelData next = record_;
  Entries(next).erase(Entries(next).begin() + entry);
  return Apply(std::move(next), "Removing the piece at " + CellWords(column, row) + " refused");
}

std::optional<WrapperLevelData> LevelDraft::Moved(int column, int row, int toColumn, int toRow) const {
  const int entry = EntryAt(column, row);
  if (entry < 0) return std::nullopt;
  WrapperLevelData next = record_;
  LevelData& moved = Entries(next)[static_cast<std::size_t>(entry)];
  // The piece shifts by the step between the cells, so it may be grabbed by any item: from (3, 3)
  // to (5, 2), an entry at (2, 3) goes to (4, 2).
  moved.PositionX += toColumn - column;
  moved.PositionY += toRow - row;
  return next;
}

std::string LevelDraft::WhyNotMove(int column, int row, int toColumn, int toRow) const {
  const std::optional<WrapperLevelData> next = Moved(column, row, toColumn, toRow);
  if (!next) return "Nothing to move: cell " + CellWords(column, row) + " holds no piece";
  return Words(*next);
}

bool LevelDraft::Move(int column, int row, int toColumn, int toRow) {
  std::optional<WrapperLevelData> next = Moved(column, row, toColumn, toRow);
  if (!next) {
    refusal_ = "Nothing to move: cell " + CellWords(column, row) + " holds no piece";
    return false;
  }
  return Apply(std::move(*next), "Move to " + CellWords(toColumn, toRow) + " refused");
}

bool LevelDraft::Undo() {
  if (undo_.empty()) {
    refusal_ = "Nothing to undo";
    return false;
  }
  redo_.push_back(std::move(record_));
  record_ = std::move(undo_.back());
  undo_.pop_back();
  refusal_.clear();
  return true;
}

bool LevelDraft::Redo() {
  if (redo_.empty()) {
    refusal_ = "Nothing to redo";
    return false;
  }
  // No cap is needed here: Undo and Redo just pass a record from one stack to the other, so
  // together the two never hold more than kMaxUndoSteps.
  undo_.push_back(std::move(record_));
  record_ = std::move(redo_.back());
  redo_.pop_back();
  refusal_.clear();
  return true;
}

// Goes by way of Apply, so opening a record is one undo step and can be taken back.
bool LevelDraft::Replace(const WrapperLevelData& record) { return Apply(record, "The level refused"); }

bool LevelDraft::ChooseTemplate(int prefabId) {
  const ContainerTemplate* t = TemplateOf(templates_, prefabId);
  if (!t) {
    refusal_ = "No piece shape " + std::to_string(prefabId) + " (shapes 0.." +
               std::to_string(static_cast<int>(templates_.DraggableItemContainers.size()) - 1) + ")";
    return false;
  }
  template_ = prefabId;
  colours_.clear();
  for (const ContainerItemTemplate& item : t->Items) colours_.push_back(item.ID);
  colourTurn_ = 0;
  refusal_.clear();
  return true;
}

bool LevelDraft::ChooseColour(int item, int colour) {
  if (item < 0 || static_cast<std::size_t>(item) >= colours_.size()) {
    refusal_ = "Shape " + std::to_string(template_) + " has items 0.." +
               std::to_string(static_cast<int>(colours_.size()) - 1) + ", not " + std::to_string(item);
    return false;
  }
  if (!ValidColour(colour)) {
    refusal_ = "No colour " + std::to_string(colour) + " (colours 0.." +
               std::to_string(zu::tarn::game::kItemColourCount - 1) + " and the fuze)";
    return false;
  }
  colours_[static_cast<std::size_t>(item)] = colour;
  // After the last item the turn goes back to the first: with 3 items, item 2 is followed by item
  // 0. The range check above fails for every item when colours_ is empty, so the modulo is never
  // by zero.
  colourTurn_ = (item + 1) % static_cast<int>(colours_.size());
  refusal_.clear();
  return true;
}

bool LevelDraft::ChooseColourInTurn(int colour) { return ChooseColour(colourTurn_, colour); }

std::string LevelDraft::WhyNotPlay(int level) const {
  if (const std::string why = Words(record_); !why.empty()) return why;
  // For level 1 the design rule is asked again as the tutorial, and only the fault about too few
  // pieces is picked out, since Words has already passed the rest.
  for (const LevelRuleFault& f : LevelDesignFaults(record_, templates_, level == 1))
    if (f.kind == LevelRuleKind::TutorialTooSmall)
      return "Level 1 is the tutorial, which needs at least " + std::to_string(kTutorialContainers) +
             " pieces; this one has " + std::to_string(record_.LevelDataList ? record_.LevelDataList->size() : 0);
  return {};
}

}  // namespace blockfuze::app::studio
