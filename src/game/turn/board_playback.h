#pragma once
// The board model of the level being played, and the board scene's view of
// it: which container and item shows each of the model's pieces and items,
// and the view operations each event of a move's log plays (a fall, a clear,
// a blast, a split, a fed piece, the goals, the moves, the outcome). It
// decides nothing.
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/board/model_game.h"
#include "game/board/view_map.h"

class DraggableItem;
class DraggableItemContainer;
class FuzeParts;
class GridManager;

class BoardPlayback {
 public:
  explicit BoardPlayback(GridManager& board) : g_(board) {}

  // A level's model, its pieces paired with the level's containers in the
  // order both made them.
  void Start(const board_rules::GameSetup& setup, const engine::Random& random);
  void Stop();
  board_rules::ModelGame* model() const { return _model.get(); }
  DraggableItemContainer* PieceView(board_rules::PieceId piece) const;
  // One frame's events of a move's log.
  void PlayFrame(std::span<const board_rules::TurnEvent> events);

 private:
  void ShowFall(const board_rules::TurnEvent& e);
  void ShowBigClear(const board_rules::TurnEvent& e);
  void ShowClear(const board_rules::TurnEvent& e);
  // An item off the board and its container, with its burst.
  void TakeOff(DraggableItem& item);
  void ShowFuzeMade(const board_rules::TurnEvent& e);
  // A fuze's blast with the items it takes: the events from `first` on.
  void ShowFire(std::span<const board_rules::TurnEvent> events, std::size_t first);
  void ShowBlastReached(const board_rules::TurnEvent& e);
  void ShowStruck(const board_rules::TurnEvent& e);
  void ShowRecoloured(const board_rules::TurnEvent& e);
  void ShowSplit(const board_rules::TurnEvent& e);
  void ShowPieceLeft(const board_rules::TurnEvent& e);
  void ShowFed(const board_rules::TurnEvent& e);
  void ShowLevelEnd(const board_rules::TurnEvent& e);
  void ShowTouchBack();
  // An item a blast took, found by its exact id until the blast reaches it
  // (the model may give its slot to a fed item meanwhile).
  DraggableItem* TakeBlasted(board_rules::ItemId item, bool keep = false);

  GridManager& g_;
  std::unique_ptr<board_rules::ModelGame> _model;
  ViewMap<board_rules::PieceId, DraggableItemContainer> _pieceViews;
  ViewMap<board_rules::ItemId, DraggableItem> _itemViews;
  std::vector<engine::Handle<FuzeParts>> _blastParts;  // the sides of fired fuzes still taking items
  std::vector<std::pair<board_rules::ItemId, engine::Handle<DraggableItem>>> _blasted;
};
