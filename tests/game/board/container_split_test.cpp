// Items leaving a container, and a container that has lost items breaking
// into one-item containers that carry on by themselves.
#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Shape;

// Removing items and splitting are separate steps: RemoveDraggableItems frees the cell, and
// SeparationItemsController then breaks up what is left. Tests call Record just before the step
// they watch, since events raised earlier are not kept.
class BoardSplit : public BoardFixture {
 protected:
  void SetUp() override {
    WriteLevel(1, LevelJson(7, 8, {}));
    StartScene();
  }
  // Every event of a container, in the order raised.
  void Record(DraggableItemContainer& c) {
    c.OnAddNewDraggableItemContainer.Add([this](DraggableItemContainer* piece) {
      events.push_back("add");
      pieces.push_back(piece);
    });
    // Both kinds of event go into one list, so a test can check their order against each other and
    // not just their number.
    c.OnDraggableItemContainerDestroy.Add([this](DraggableItemContainer*) { events.push_back("destroy"); });
  }
  std::vector<std::string> events;
  // Plain pointers in the order the pieces were announced; the list does not own them.
  std::vector<DraggableItemContainer*> pieces;
};

TEST_F(BoardSplit, LosingAnItemSplitsTheRestIntoOneItemContainers) {
  DraggableItemContainer& bar = Place(Shape(3, 1, {{0, 0}, {1, 0}, {2, 0}}), 2, 0);
  // The colours have to be in place before the set-up gives them to the items. Three different
  // ones show later whether each item kept its own.
  bar.DraggableItemsIds() = {1, 2, 3};
  SettleSetup();
  Record(bar);
  // The items are remembered by address, because indices shift when one is removed and the split
  // empties the container's list.
  DraggableItem* left = bar.DraggableItems()[0].get();
  DraggableItem* middle = bar.DraggableItems()[1].get();
  DraggableItem* right = bar.DraggableItems()[2].get();

  bar.RemoveDraggableItems(middle);
  EXPECT_FALSE(Occupied(3, 0));
  EXPECT_TRUE(events.empty()) << "items are left";
  bar.SeparationItemsController();

  // Both new containers are announced before the old one reports its end, so a listener knows the
  // pieces by the time the old container goes.
  EXPECT_EQ(events, (std::vector<std::string>{"add", "add", "destroy"}));
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(bar.DraggableItems().empty());
  EXPECT_FALSE(bar.FallTween().IsActive());
  const DraggableItem* moved[] = {left, right};
  const int columns[] = {2, 4};
  const int colours[] = {1, 3};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    DraggableItemContainer& piece = *pieces[i];
    EXPECT_EQ(piece.PrefabID(), DraggableItemContainer::kSplitPrefabId);
    EXPECT_EQ(piece.Width, 1);
    EXPECT_EQ(piece.Height, 1);
    EXPECT_TRUE(piece.gameObject().activeSelf());
    EXPECT_EQ(piece.gameObject().position(), engine::Vec3(static_cast<float>(columns[i]), 0, 0));
    ASSERT_EQ(piece.DraggableItems().size(), 1u);
    DraggableItem& item = *piece.DraggableItems()[0].get();
    // The item itself moves to the new container; it is not created again.
    EXPECT_EQ(&item, moved[i]);
    EXPECT_EQ(item.Parent.get(), &piece);
    EXPECT_EQ(item.gameObject().parent(), &piece.gameObject());
    // The new container stands on the item's cell, so the offset in the old shape has to go. The
    // right item had local x 2 in a bar at column 2; now the container is at 4 and the item at 0.
    EXPECT_EQ(item.gameObject().localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(piece.DraggableItemsIds(), std::vector<int>{colours[i]});
    EXPECT_FALSE(item._leftNeighbor || item._rightNeighbor || item._topNeighbor || item._bottomNeighbor);
    // The layers that joined it to its former neighbours are switched off together with the links.
    for (int layer = 2; layer <= 5; ++layer) EXPECT_FALSE(item.SpriteRenderers[layer]->enabled()) << layer;
    EXPECT_EQ(ItemAt(columns[i], 0), &item) << "still registered during the split";
  }

  // The pieces run a set-up of their own, which registers the same items on the same cells and
  // gives each container a start count of 1.
  SettleSetup();
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ItemAt(columns[i], 0), pieces[i]->DraggableItems()[0].get());
    EXPECT_EQ(pieces[i]->DraggableItems()[0]->ID, colours[i]);
    EXPECT_EQ(pieces[i]->StartDraggableItemsCount(), 1);
  }
}

TEST_F(BoardSplit, APieceOfATwoRowContainerFallsOnItsOwn) {
  DraggableItemContainer& ell = Place(Shape(2, 2, {{0, 0}, {0, -1}, {1, -1}}), 0, 1);
  SettleSetup();
  Record(ell);
  // The L fills (0, 1), (0, 0) and (1, 0). Taking the second item empties (0, 0), so the top item
  // has one row to fall once it is free of the others.
  ell.RemoveDraggableItems(ell.DraggableItems()[1].get());  // the item under the top one
  ell.SeparationItemsController();
  ASSERT_EQ(pieces.size(), 2u);
  SettleSetup();
  // Pieces come in the order of the remaining items, so the first is the former top item.
  DraggableItemContainer& top = *pieces[0];
  EXPECT_TRUE(top.CheckMoveDown());
  top.MoveDownPosition();
  rt.StepSeconds(0.15);
  EXPECT_EQ(top.gameObject().position(), engine::Vec3(0, 0, 0));
  EXPECT_TRUE(Occupied(0, 0));
  EXPECT_FALSE(Occupied(0, 1));
}

TEST_F(BoardSplit, AnUntouchedContainerDoesNotSplit) {
  DraggableItemContainer& bar = Place(Shape(2, 1, {{0, 0}, {1, 0}}), 0, 0);
  Record(bar);
  bar.SeparationItemsController();  // not set up yet: nothing lost
  SettleSetup();
  bar.SeparationItemsController();
  EXPECT_TRUE(events.empty());
  // True for a container of two items even though nothing was split, so the answer alone does not
  // mean that items were lost.
  EXPECT_TRUE(bar.ControlSeparateItems());
}

TEST_F(BoardSplit, LosingEveryItemRaisesTheDestroyEventAtOnce) {
  DraggableItemContainer& bar = Place(Shape(2, 1, {{0, 0}, {1, 0}}), 0, 5);
  SettleSetup();
  Record(bar);
  // The fall registers the items on row 0 at once, which is why the cells checked at the end are
  // on row 0 and not on row 5.
  bar.MoveDownPosition();
  bar.RemoveDraggableItems(bar.DraggableItems()[0].get());
  EXPECT_TRUE(events.empty());
  // Index 0 again: the first removal moved the second item to the front.
  bar.RemoveDraggableItems(bar.DraggableItems()[0].get());
  EXPECT_EQ(events, std::vector<std::string>{"destroy"});
  EXPECT_FALSE(bar.FallTween().IsActive());
  EXPECT_FALSE(Occupied(0, 0));
  EXPECT_FALSE(Occupied(1, 0));
}

TEST_F(BoardSplit, SeparateItemsSplitsWhateverWasLost) {
  DraggableItemContainer& single = Place(Shape(1, 1, {{0, 0}}), 6, 0);
  DraggableItemContainer& square = Place(Shape(2, 2, {{0, 0}, {1, 0}, {0, -1}, {1, -1}}), 0, 1);
  SettleSetup();
  Record(single);
  // One item cannot be divided further, so both calls answer false and the container lives on.
  EXPECT_FALSE(single.ControlSeparateItems());
  EXPECT_FALSE(single.SeparateItems());
  EXPECT_TRUE(events.empty());

  Record(square);
  // Nothing was removed from the square. SeparationItemsController would leave it whole, while
  // this call breaks it up regardless.
  EXPECT_TRUE(square.SeparateItems());
  EXPECT_EQ(events, (std::vector<std::string>{"add", "add", "add", "add", "destroy"}));
  ASSERT_EQ(pieces.size(), 4u);
  const engine::Vec3 cells[] = {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}};
  // The positions follow the order of the cells in the shape, the upper row first.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pieces[i]->gameObject().position(), cells[i]);
}

TEST_F(BoardSplit, ASplitDuringAFallStartsThePiecesOnTheirCells) {
  DraggableItemContainer& bar = Place(Shape(3, 1, {{0, 0}, {1, 0}, {2, 0}}), 0, 6);
  SettleSetup();
  Record(bar);
  bar.MoveDownPosition();
  // Two frames in, the picture is still above the floor while the cells are already on row 0. The
  // pieces have to take their place from the cells; started at the drawn height, they would not
  // lie on a board row.
  rt.StepFrames(2);
  bar.RemoveDraggableItems(bar.DraggableItems()[2].get());
  bar.SeparationItemsController();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->gameObject().position(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(pieces[1]->gameObject().position(), engine::Vec3(1, 0, 0));
  SettleSetup();
  EXPECT_EQ(ItemAt(0, 0), pieces[0]->DraggableItems()[0].get());
  EXPECT_EQ(ItemAt(1, 0), pieces[1]->DraggableItems()[0].get());
}

TEST_F(BoardSplit, TheDestroyEventEndsAFall) {
  DraggableItemContainer& single = Place(Shape(1, 1, {{0, 0}}), 4, 7);
  SettleSetup();
  Record(single);
  single.MoveDownPosition();
  rt.StepFrames(1);
  // Called directly, with no item removed. It completes the fall instead of leaving it halfway, so
  // the container is on its landing row without another frame.
  single.DestroyContainerEvent();
  EXPECT_EQ(events, std::vector<std::string>{"destroy"});
  EXPECT_FALSE(single.FallTween().IsActive());
  EXPECT_EQ(single.gameObject().position().y, 0.f);
}

}  // namespace
