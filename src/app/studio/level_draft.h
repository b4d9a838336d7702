#pragma once
// The level being designed in the studio, as a level record, with the
// designer's palette (the piece shape chosen and the colour of each of its
// items) and the undo and redo stacks of whole records. Every edit is made on
// a copy and checked by the game's own level rule (LevelFaults) and the
// checker's goal rule (LevelDesignFaults); one they refuse is not applied,
// and the refusal is kept in words that name the cell and the rule.
#include <optional>
#include <string>
#include <vector>

#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"

namespace blockfuze::app::studio {

using zu::tarn::game::WrapperLevelData;

// The board a new draft starts with: the shipped levels' size, no pieces.
inline constexpr int kNewWidth = 7, kNewHeight = 10, kNewMoves = 20;
// Whole records kept for undo; past it the oldest is forgotten.
inline constexpr std::size_t kMaxUndoSteps = 200;

// A colour's word ("blue"), or its number for one without a name; the fuze
// item's id is "fuze".
std::string ColourName(int colour);
// A colour id from its word or its number; -1 when it is neither.
int ColourFromWord(const std::string& word);

class LevelDraft {
 public:
  explicit LevelDraft(const WrapperContainerItem& templates);

  const WrapperLevelData& record() const { return record_; }
  int chosenTemplate() const { return template_; }
  const std::vector<int>& chosenColours() const { return colours_; }
  // The item of the chosen piece whose colour the next colour choice sets.
  int colourTurn() const { return colourTurn_; }
  // The last edit's refusal in words; empty after an edit that was applied.
  const std::string& refusal() const { return refusal_; }
  std::size_t undoSteps() const { return undo_.size(); }
  std::size_t redoSteps() const { return redo_.size(); }
  const WrapperContainerItem& templates() const { return templates_; }

  // Each answers whether the edit was applied; when not, refusal() says why.
  bool Resize(int width, int height);
  bool SetMoves(int moves);
  bool SetGoal(int colour, int count);
  bool Place(int column, int row);
  bool Remove(int column, int row);
  bool Move(int column, int row, int toColumn, int toRow);
  bool Undo();
  bool Redo();
  // A whole record (a file opened): refused like an edit when the rule refuses it.
  bool Replace(const WrapperLevelData& record);
  // The palette: not edits of the level, so not undone.
  bool ChooseTemplate(int prefabId);
  bool ChooseColour(int item, int colour);
  // The colour for the item whose turn it is; the turn moves on to the next item.
  bool ChooseColourInTurn(int colour);

  // The entry with an item on cell (column, row), or -1.
  int EntryAt(int column, int row) const;
  // Why the level cannot be played or saved as stored level `level` (the
  // tutorial needs its pieces); empty when it can.
  std::string WhyNotPlay(int level) const;
  // Why moving the piece on (column, row) to (toColumn, toRow) would be
  // refused, without moving it (a drag on its way); empty when it would go.
  std::string WhyNotMove(int column, int row, int toColumn, int toRow) const;
  // A refusal of something other than an edit (a file that cannot be read).
  void Refuse(std::string why) { refusal_ = std::move(why); }

 private:
  // Applies `next` when the rules take it; otherwise keeps the refusal.
  bool Apply(WrapperLevelData next, const std::string& action);
  std::string Words(const WrapperLevelData& level) const;
  // The record with the piece on (column, row) moved by the step between the cells; none without a piece there.
  std::optional<WrapperLevelData> Moved(int column, int row, int toColumn, int toRow) const;

  const WrapperContainerItem& templates_;
  WrapperLevelData record_;
  std::vector<WrapperLevelData> undo_, redo_;
  int template_ = 0;
  std::vector<int> colours_;
  int colourTurn_ = 0;
  std::string refusal_;
};

}  // namespace blockfuze::app::studio
