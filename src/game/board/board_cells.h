#pragma once
// A container's items on the board's arrays: each registered at the cell it
// stands on (the tile dirty), or the cell freed again.
class DraggableItem;
class DraggableItemContainer;
class GridManager;

// Empties the item's registered cell in both arrays, if it still holds it.
void FreeCellOf(const GridManager& board, DraggableItem* item);
// Only the container's own cells: a container taken before it has set itself
// up has none yet, and the cells it records may belong to someone else.
void TakeOffBoard(const GridManager& board, DraggableItemContainer* container);
// The container on its nearest whole cell, its items registered there.
void PutOnBoard(const GridManager& board, DraggableItemContainer* container);
