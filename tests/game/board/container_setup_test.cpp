// A container's set-up: 0.02 s of unscaled time after it starts its items are
// coloured, drawn and registered on the board; a fuze piece registers its
// first item only and never counts as having lost items; colliders switch.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/physics/collider_2d.h"
#include "engine/touch/finger_select.h"
#include "game/board/item_tables.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Shape;

using BoardContainerSetup = BoardFixture;

// Indices into an item's SpriteRenderers for the four connector layers, one per side. Layers 0 and
// 1 come before them and are expected on for every item, whatever it touches.
constexpr int kTop = 2, kBottom = 3, kRight = 4, kLeft = 5;

bool Shown(const DraggableItem& item, int layer) { return item.SpriteRenderers.at(layer)->enabled(); }

TEST_F(BoardContainerSetup, ItemsJoinTheBoardTwoFramesAfterTheStartEvenWhenPaused) {
  WriteLevel(1, LevelJson(7, 8, {{1, 0, 4}}));  // a single item, held up in the air
  StartScene();
  SettleSetup();
  DraggableItemContainer& high = Container(0);
  ASSERT_EQ(high.GetDownPositionInfo(), 0);

  rt.time().timeScale = 0;  // the set-up runs on unscaled time
  // Placed in the same column as the held-up piece and below it, so registering this one is what
  // changes the other's landing row.
  DraggableItemContainer& low = Place(Shape(1, 1, {{0, 0}}), 0, 2);
  rt.StepFrames(1);  // it starts
  rt.StepFrames(1);  // 1/60 s: not yet
  EXPECT_FALSE(Occupied(0, 2));
  EXPECT_EQ(high.GetDownPositionInfo(), 0) << "a container not set up blocks nothing";
  rt.StepFrames(1);  // 2/60 s >= 0.02 s
  EXPECT_TRUE(Occupied(0, 2));
  EXPECT_EQ(ItemAt(0, 2), low.DraggableItems()[0].get());
  // The landing row is the first one above the highest support: 0 while the column below was
  // empty, 3 now that row 2 is taken.
  EXPECT_EQ(high.GetDownPositionInfo(), 3);
  EXPECT_EQ(low.StartDraggableItemsCount(), 1);
}

// The level gives two colours to a template of three items. They are dealt out in item order, and
// the item left without one keeps the colour of its template.
TEST_F(BoardContainerSetup, LevelColoursReplaceTheTemplatesFirstOnes) {
  const auto& templates = LoadWrapperContainerItem(rt.resources())->DraggableItemContainers;
  ASSERT_GE(templates.size(), 1u);
  ASSERT_EQ(templates[0].Items.size(), 3u);
  // Read from the table, not written as a number, so the test still holds when the template's
  // colours are edited.
  const int thirdTemplateColour = templates[0].Items[2].ID;
  // Template 0 with its origin at column 1, row 0, then the colours for its first two items.
  WriteLevel(1, LevelJson(7, 8, {{0, 1, 0, {4, 3}}}));
  StartScene();
  SettleSetup();

  DraggableItemContainer& container = Container(0);
  const std::vector<int> expected = {4, 3, thirdTemplateColour};
  EXPECT_EQ(container.DraggableItemsIds(), expected);
  const auto colors = LoadWrapperColor(rt.resources());
  const auto sprites = LoadWrapperAllDragItemSprites(rt.resources());
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const DraggableItem& item = *container.DraggableItems()[k].get();
    EXPECT_EQ(item.ID, expected[k]);
    EXPECT_EQ(item.OwnRenderer()->color, colors->Colors.at(expected[k]));
    // The colour id picks the sprite list and the layer index picks the sprite in it, so each list
    // needs at least six entries in layer order.
    const auto& set = sprites->WrapperDragItemSpritesList.at(expected[k]).SpriteList;
    for (std::size_t layer = 0; layer < 6; ++layer) EXPECT_EQ(item.SpriteRenderers[layer]->sprite, set.at(layer));
    // The piece starts at column 1 and its items lie in a row, so items 0, 1 and 2 register at x
    // 1, 2 and 3. The pointer check below shows that the board holds these very items there.
    EXPECT_EQ(item.StartPositionX, 1.f + static_cast<float>(k));
    EXPECT_EQ(item.StartPositionY, 0.f);
    EXPECT_EQ(ItemAt(1 + static_cast<int>(k), 0), &item);
  }
  EXPECT_EQ(container.StartDraggableItemsCount(), 3);
}

TEST_F(BoardContainerSetup, ConnectorsShowTowardsTheItemsThatTouch) {
  WriteLevel(1, LevelJson(7, 8, {}));
  StartScene();
  // A square of four and an L of three; cells as (local x, local y).
  struct Case {
    std::pair<int, int> cell;
    // The connector layers that must be on; those of the four not listed must be off.
    std::vector<int> shown;
  };
  // The origin is the top-left cell, so a shape two rows high is placed at row 1 to have its lower
  // items on row 0.
  DraggableItemContainer& square = Place(Shape(2, 2, {{0, 0}, {1, 0}, {0, -1}, {1, -1}}), 0, 1);
  // One case per item, in the order of the shape's cells: the check pairs them by index, and the
  // cell itself only labels a failure.
  const Case squareCases[] = {
      {{0, 0}, {kBottom, kRight}}, {{1, 0}, {kBottom, kLeft}}, {{0, -1}, {kTop, kRight}}, {{1, -1}, {kTop, kLeft}}};
  DraggableItemContainer& ell = Place(Shape(2, 2, {{0, 0}, {0, -1}, {1, -1}}), 3, 1);
  const Case ellCases[] = {{{0, 0}, {kBottom}}, {{0, -1}, {kTop, kRight}}, {{1, -1}, {kLeft}}};
  SettleSetup();

  // Both parameters are taken by reference to keep the array type, so std::size works for the four
  // cases of the square and the three of the L.
  const auto check = [](const DraggableItemContainer& container, const auto& cases) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const DraggableItem& item = *container.DraggableItems()[i].get();
      SCOPED_TRACE(testing::Message() << "item at " << cases[i].cell.first << "," << cases[i].cell.second);
      for (int layer : {kTop, kBottom, kRight, kLeft}) {
        const bool expected = std::find(cases[i].shown.begin(), cases[i].shown.end(), layer) != cases[i].shown.end();
        EXPECT_EQ(Shown(item, layer), expected) << "layer " << layer;
      }
      EXPECT_TRUE(Shown(item, 0));
      EXPECT_TRUE(Shown(item, 1));
    }
  };
  check(square, squareCases);
  check(ell, ellCases);
}

TEST_F(BoardContainerSetup, AFuzePieceRegistersItsFirstItemOnlyAndNeverSplits) {
  WriteLevel(1, LevelJson(7, 8, {}));
  StartScene();
  DraggableItemContainer& fuze = Place(Shape(2, 1, {{0, 0}, {1, 0}}), 2, 0);
  // The flag and the ids must be set before the set-up runs, because it reads them. The ids of 3
  // are there to be ignored: the first item must still have 0 afterwards.
  fuze._isFuze = true;
  fuze.DraggableItemsIds() = {3, 3};
  // One counter serves both events, so zero at the end means that the piece was neither destroyed
  // nor split into new containers.
  int events = 0;
  fuze.OnDraggableItemContainerDestroy.Add([&](DraggableItemContainer*) { ++events; });
  fuze.OnAddNewDraggableItemContainer.Add([&](DraggableItemContainer*) { ++events; });
  SettleSetup();

  EXPECT_TRUE(Occupied(2, 0));
  EXPECT_FALSE(Occupied(3, 0));
  EXPECT_EQ(fuze.DraggableItems()[0]->ID, 0) << "a fuze keeps its template colour";
  EXPECT_EQ(fuze.StartDraggableItemsCount(), 0);
  // Asked once with both items present and again after one is removed. The second call is the one
  // that would split a plain piece; the start count of 0 goes with a fuze never counting as short
  // of items.
  fuze.SeparationItemsController();
  fuze.RemoveDraggableItems(fuze.DraggableItems()[1].get());
  fuze.SeparationItemsController();
  EXPECT_EQ(events, 0);
  EXPECT_EQ(fuze.DraggableItems().size(), 1u);
}

TEST_F(BoardContainerSetup, CollidersDecideWhatAFingerCanTake) {
  WriteLevel(1, LevelJson(7, 8, {{2, 1, 0}}));
  StartScene();
  SettleSetup();
  auto& select = rt.world().CreateObject("Select").AddComponent<engine::FingerSelect>();
  DraggableItemContainer& container = Container(0);
  // Cell (c, r) covers x from c to c + 1 and y from r - 1 to r, so cell (2, 0) spans 2..3 and
  // -1..0. The piece starts at column 1, which makes this its second item.
  const engine::Vec2 secondItemCentre{2.5f, -0.5f};  // the square of cell (2, 0)

  container.ActivateCollider(false);
  EXPECT_EQ(select.SelectAt(secondItemCentre), nullptr);
  container.ActivateCollider(true);
  // The selection gives the object of the single item under the finger, not that of its container.
  EXPECT_EQ(select.SelectAt(secondItemCentre), &container.DraggableItems()[1]->gameObject());
  EXPECT_EQ(select.SelectAt({1.5f, 0.5f}), nullptr) << "the square lies below and right of the cell's corner";
}

}  // namespace
