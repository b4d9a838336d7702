#pragma once
// The board's link to its model: the level's setup handed to it, each of the
// player's actions asked of it with the game's state of now (the balance,
// the generator, the boosters' first uses, the tutorial), and the log it
// leaves played back on the board (board_playback.h).
#include <array>

#include "game/board/model_game.h"
#include "game/turn/board_playback.h"

class DraggableItemContainer;
class GridManager;

class TurnDriver {
 public:
  explicit TurnDriver(GridManager& board) : board_(board), playback_(board) {}

  // What the model is handed for this level: its record, the templates, the
  // stored level, the coins and the boosters' state.
  board_rules::GameSetup Setup() const;
  // The level's model, made afresh (none while the level could not be read).
  void Start();
  // The level as the board model plays it: made with the level, it decides
  // every move, and the board plays back what it decided. Null while no
  // level is built.
  const board_rules::ModelGame* model() const { return playback_.model(); }
  // The model, brought up to the game's state of now, ready for an action.
  board_rules::ModelGame* Ask();
  // Plays the model's last log; false (nothing to play) passes through.
  bool Play(bool played);
  // The model's index of the piece the container shows; -1 when none.
  int IndexOf(const DraggableItemContainer* container) const;
  BoardPlayback& playback() { return playback_; }

 private:
  std::array<bool, 3> BoostersUsed() const;

  GridManager& board_;
  BoardPlayback playback_;
};
