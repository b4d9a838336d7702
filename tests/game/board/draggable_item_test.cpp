// One item: its registered cell, its colour and sprites from the tables, its
// connector layers, its alpha, its scale pulse and its clear burst.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/particles/particle_burst.h"
#include "game/board/item_look.h"
#include "game/board/item_tables.h"

namespace {

using board_test::BoardFixture;
using board_test::LevelJson;
using board_test::Shape;

// Starts each test on an empty level, so the pieces a test places are the only ones on the board.
class BoardItem : public BoardFixture {
 protected:
  void SetUp() override {
    WriteLevel(1, LevelJson(7, 8, {}));
    StartScene();
  }
  std::vector<engine::ParticleBurst*> Bursts() { return rt.world().FindObjectsOfType<engine::ParticleBurst>(true); }
};

TEST_F(BoardItem, SetPosCutsTheWorldPositionTowardsZero) {
  DraggableItemContainer& c = Place(Shape(1, 1, {{0, 0}}), 0, 0);
  DraggableItem& item = *c.DraggableItems()[0].get();
  // The item sits at its container's origin, so moving the container gives the item the same world
  // position. Rounding 5.7 would give 6; the cut gives 5.
  c.gameObject().SetPosition({3, 5.7f, 0});
  item.SetPos();
  EXPECT_EQ(item.StartPositionX, 3.f);
  EXPECT_EQ(item.StartPositionY, 5.f);
}

TEST_F(BoardItem, NeighbourLayersOnlyEverSwitchOn) {
  DraggableItemContainer& c = Place(Shape(2, 2, {{0, 0}, {1, 0}, {0, -1}}), 0, 1);
  DraggableItem& item = *c.DraggableItems()[2].get();  // the lower item: a neighbour above only
  item._rightNeighbor = c.DraggableItems()[1];         // and, for this test, one on the right
  item.SpriteRenderers[3]->SetEnabled(true);           // as a template could have it
  // Layers 2, 3, 4 and 5 stand for the neighbours above, below, right and left. The call switches
  // a layer on where there is a neighbour and leaves the others alone.
  item.NeighbourSpriteController();
  EXPECT_TRUE(item.SpriteRenderers[2]->enabled());
  EXPECT_TRUE(item.SpriteRenderers[3]->enabled()) << "no neighbour below: left as it was";
  EXPECT_TRUE(item.SpriteRenderers[4]->enabled());
  EXPECT_FALSE(item.SpriteRenderers[5]->enabled());

  // The layers have to be closed by hand before the controller runs again: it never switches one
  // off, so without this call layers 2, 3 and 4 would stay on although the neighbours are gone.
  item.CloseAllNeighbourSprites();
  item.RemoveAllNeighbours();
  item.NeighbourSpriteController();
  for (int layer = 2; layer <= 5; ++layer) EXPECT_FALSE(item.SpriteRenderers[layer]->enabled()) << layer;
  EXPECT_TRUE(item.SpriteRenderers[0]->enabled());
  EXPECT_TRUE(item.SpriteRenderers[1]->enabled());
}

TEST_F(BoardItem, ANewColourIdRecoloursTheWholeItem) {
  DraggableItemContainer& c = Place(Shape(2, 1, {{0, 0}, {1, 0}}), 0, 0);
  SettleSetup();
  DraggableItem& item = *c.DraggableItems()[0].get();
  // The set-up has found the neighbour on the right. This must hold first, or the check after the
  // recolouring would say nothing about the connector being kept.
  ASSERT_TRUE(item.SpriteRenderers[4]->enabled());
  // The id is written first because the two calls after it look up the colour and the sprites by
  // it.
  item.ID = 3;
  item.SetColor();
  item.SetSprites();
  const auto& set = LoadWrapperAllDragItemSprites(rt.resources())->WrapperDragItemSpritesList.at(3).SpriteList;
  EXPECT_EQ(item.OwnRenderer()->color, LoadWrapperColor(rt.resources())->Colors.at(3));
  for (std::size_t layer = 0; layer < 6; ++layer) EXPECT_EQ(item.SpriteRenderers[layer]->sprite, set[layer]);
  // New sprites change what a layer draws, not whether it is on, so the connectors need no second
  // pass after a recolouring.
  EXPECT_TRUE(item.SpriteRenderers[4]->enabled());
  EXPECT_FALSE(item.SpriteRenderers[5]->enabled());
}

TEST_F(BoardItem, SetAlphaKeepsTheColourOfEveryLayer) {
  DraggableItemContainer& c = Place(Shape(1, 1, {{0, 0}}), 0, 0);
  SettleSetup();
  DraggableItem& item = *c.DraggableItems()[0].get();
  std::vector<engine::Color> before;
  // Copied before the call, so each layer is compared with its own earlier colour and only the
  // alpha may differ.
  for (const auto& layer : item.SpriteRenderers) before.push_back(layer->color);
  item.SetAlpha(0.25f);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(item.SpriteRenderers[i]->color, before[i].WithAlpha(0.25f));
}

TEST_F(BoardItem, ScalePulseAndItsEnd) {
  DraggableItemContainer& c = Place(Shape(1, 1, {{0, 0}}), 0, 0);
  DraggableItem& item = *c.DraggableItems()[0].get();
  ASSERT_FLOAT_EQ(item.gameObject().localScale().x, board_look::kItemRestScale);
  item.ScaleAnimation();
  float largest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    rt.StepFrames(1);
    // The scale is sampled once a frame and the peak can fall between two frames, hence the looser
    // tolerance on the largest value below.
    largest = std::max(largest, item.gameObject().localScale().x);
    EXPECT_GE(item.gameObject().localScale().x, board_look::kItemRestScale - 1e-5f);
  }
  EXPECT_NEAR(largest, 0.4f, 1e-3);
  EXPECT_TRUE(item.scaleTween().IsActive()) << "the pulse has no end of its own";

  item.StopScaleAnimation();
  EXPECT_FALSE(item.scaleTween().IsActive());
  // The rest scale is checked after a short wait, not right after the stop; only the tween's end
  // is expected at once.
  rt.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(item.gameObject().localScale().x, board_look::kItemRestScale);
}

TEST_F(BoardItem, DestroyParticlePlaysTheBurstsAtTheSquaresCentre) {
  DraggableItemContainer& c = Place(Shape(2, 1, {{0, 0}, {1, 0}}), 2, 3);
  SettleSetup();
  DraggableItem& plain = *c.DraggableItems()[0].get();
  DraggableItem& special = *c.DraggableItems()[1].get();
  plain.ID = 4;
  special.ID = DraggableItem::kFuzeId;
  // Both items pulse beforehand, so the test can see that the clear stops the tween even for the
  // id that makes no particles.
  plain.ScaleAnimation();
  special.ScaleAnimation();

  // The special item goes first: the search covers the whole scene, and the plain item's bursts
  // would hide whether this one made any.
  special.DestroyParticle();
  EXPECT_FALSE(special.scaleTween().IsActive());
  EXPECT_TRUE(Bursts().empty()) << "the reserved id makes no particles";

  plain.DestroyParticle();
  EXPECT_FALSE(plain.scaleTween().IsActive());
  const auto bursts = Bursts();
  ASSERT_EQ(bursts.size(), 2u);
  const auto& colourBurst = LoadWrapperDestroyParticles(rt.resources())->ParticleSystems.at(4);
  // The first burst takes its colour from the table entry of the item's id, 4 here; the second is
  // the item's own start effect. The checks depend on the bursts being listed in that order.
  EXPECT_EQ(bursts[0]->effect().startColor, colourBurst.startColor);
  EXPECT_EQ(bursts[1]->effect().count, plain._startExplodeParticle.count);
  for (const auto* burst : bursts) {
    // The plain item is in cell (2, 3), whose square spans x 2..3 and y 2..3, so its centre is
    // (2.5, 2.5).
    EXPECT_EQ(burst->gameObject().position(), engine::Vec3(2.5f, 2.5f, 0));
    // Without a parent the bursts are not tied to the item and can play on after the caller has
    // removed it.
    EXPECT_EQ(burst->gameObject().parent(), nullptr);
  }
  EXPECT_FALSE(plain.gameObject().destroyQueued()) << "the caller removes the item";
}

}  // namespace
