#pragma once
// One piece on the board: a rigid group of items that the player drags
// sideways and that falls as one. Its position is its origin, the top-left
// cell of its shape; its items sit at local x 0..Width-1 and local y
// 0..-(Height-1).
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "game/board/board_arrays.h"
#include "game/board/slot_ids.h"

class DraggableItem;

class DraggableItemContainer : public engine::Component {
 public:
  static constexpr int kSplitPrefabId = 15;

  engine::Event<DraggableItemContainer*> OnDraggableItemContainerDestroy;
  engine::Event<DraggableItemContainer*> OnAddNewDraggableItemContainer;
  // Raised once its setup has registered its items on the board.
  engine::Event<DraggableItemContainer*> OnSetUp;
  engine::Vec3 StartPosition{};
  int Width = 1;
  int Height = 1;
  int TargetPos = 0;
  // The piece of the board model it shows.
  board_rules::PieceId modelId;

  // Template settings.
  bool _isFuze = false;
  int _prefabID = 0;
  std::vector<engine::Handle<DraggableItem>> _draggableItems;
  std::vector<int> _draggableItemsIds;

  bool IsFuze() const { return _isFuze; }
  int PrefabID() const { return _prefabID; }
  void SetPrefabID(int id) { _prefabID = id; }
  const std::vector<engine::Handle<DraggableItem>>& DraggableItems() const { return _draggableItems; }
  std::vector<int>& DraggableItemsIds() { return _draggableItemsIds; }
  const TileArrayRef& Tiles() const { return _tiles; }
  const ItemArrayRef& DraggableItemsArray() const { return _draggableItemsArray; }
  int MaxX() const { return _maxX; }
  int MinX() const { return _minX; }
  void SetMaxX(int v) { _maxX = v; }
  void SetMinX(int v) { _minX = v; }
  int StartDraggableItemsCount() const { return _startDraggableItemsCount; }
  bool IsSetUp() const { return _isSetUp; }
  const engine::TweenHandle& FallTween() const { return _tween; }

  // The board's arrays it registers its items in.
  void UseBoard(const BoardArraysRef& board) {
    _tiles = board.tiles;
    _draggableItemsArray = board.items;
  }
  // Setup (0.02 s after start) and colliders.
  void SetupItem();
  void ActivateCollider(bool enabled);

  // Reach, fall, removal and split.
  int GetLeftPositionInfo();
  int GetRightPositionInfo();
  // The origin columns a finger can slide the container between on a board
  // `boardWidth` wide, as the drag input works them out.
  struct Reach {
    int left = 0, right = 0;
    bool stuck() const { return right == left || right == -1; }
  };
  Reach GetReach(int boardWidth);
  int GetDownPositionInfo();
  bool CheckMoveDown();
  void MoveDownPosition();
  // Falls to origin row `row`: the arrays show its landing cells at once, the
  // picture bounces down after them.
  void FallTo(int row);
  // The item leaves as a one-item container of its own, standing where it was.
  DraggableItemContainer* SplitOff(DraggableItem* item);
  void RemoveDraggableItems(DraggableItem* item);
  bool ControlSeparateItems() const;
  bool SeparateItems();
  void SeparationItemsController();
  void DestroyContainerEvent();

  // The last down scan's blocked items: [0] landing row, [1] local y.
  const std::vector<std::array<int, 2>>& DirtyPosArray() const { return _dirtyPosArray; }

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetPositions(int i);
  void SetEmptyInfo(DraggableItem* item);
  void SplitAll();
  void KillFall();
  Tile* TileAt(int c, int r) const;
  void Register(DraggableItem* item);

  TileArrayRef _tiles;
  ItemArrayRef _draggableItemsArray;
  int _maxX = 0;
  int _minX = 0;
  int _startDraggableItemsCount = 0;
  bool _isSetUp = false;
  engine::TweenHandle _tween;
  std::vector<std::array<int, 2>> _dirtyPosArray;
};
