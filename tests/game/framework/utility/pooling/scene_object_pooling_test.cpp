// Pools of scene objects: free items are reused and readied anew, the pool
// grows only when allowed, and disposing removes its objects once.
#include "game/framework/utility/pooling/scene_object_pooling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "game/framework/utility/factories/piece_factories.h"
#include "game/framework/utility/pooling/kinded_scene_object_pooling.h"

namespace {

using piece_test::Colour;
using piece_test::ColouredPieceFactory;
using piece_test::Piece;
using piece_test::PieceFactory;
using piece_test::PieceTemplate;
using zu::tarn::framework::utility::pooling::AbsSceneObjectPooling;

using PiecePool = AbsSceneObjectPooling<PieceFactory, Piece, int>;
using ColouredPiecePool = AbsSceneObjectPooling<ColouredPieceFactory, Piece, int, Colour>;

// Exercises pools that create their items through a factory and lend them out again. An item
// counts as free while its own object is inactive, so GetItem does not reserve it: the taker must
// activate it, which is what Take does. The tests follow items through taking, hiding and reuse,
// then cover growth, outside destruction, disposal and a lost factory. The runtime, shelf and
// factory are shared by the tests' pools and must be built in that order.
class SceneObjectPoolingTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  engine::GameObject& shelf = rt.world().CreateObject("shelf");
  PieceFactory& factory = MakeFactory();

  PieceFactory& MakeFactory() {
    auto& f = rt.world().CreateObject("factory").AddComponent<PieceFactory>();
    f._prefab = PieceTemplate(Colour::Red);
    return f;
  }
  // What a taker does with an item it got.
  static Piece* Take(Piece* piece) {
    // A pool with nothing to give answers null, which is passed on so the caller can check it.
    if (piece) {
      piece->gameObject().SetActive(true);
      // The mark stands for state left by a user; ReInitialize has to clear it before the next
      // use.
      ++piece->marks;
    }
    return piece;
  }
};

TEST_F(SceneObjectPoolingTest, APoolMakesItsItemsInactiveUnderItsTarget) {
  PiecePool pool(factory, 3, false, &shelf);
  const std::vector<Piece*> items = pool.Items();
  ASSERT_EQ(items.size(), 3u);
  for (Piece* item : items) {
    EXPECT_EQ(item->gameObject().parent(), &shelf);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(item->uses, 0);
  }
}

TEST_F(SceneObjectPoolingTest, AFullPoolThatMayNotGrowAnswersNoneUntilItsItemsAreHidden) {
  PiecePool pool(factory, 2, false, &shelf);
  Piece* first = Take(pool.GetItem(1));
  Piece* second = Take(pool.GetItem(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.GetItem(3), nullptr);
  EXPECT_EQ(pool.Items().size(), 2u);

  pool.HideAllObjects();
  Piece* again = pool.GetItem(4);
  // Both items are free again, and the first one in the pool's order is taken.
  EXPECT_EQ(again, first);
  // Reused and readied anew: the last use's marks are cleared.
  EXPECT_EQ(again->number, 4);
  EXPECT_EQ(again->marks, 0);
  // One use from GetItem(1) and one from GetItem(4); making the item did not count, as Create does
  // not ready it.
  EXPECT_EQ(again->uses, 2);
  EXPECT_FALSE(second->gameObject().activeSelf());
}

TEST_F(SceneObjectPoolingTest, APoolThatMayGrowAddsAnItemWhenAllAreInUse) {
  PiecePool pool(factory, 2, true, &shelf);
  Take(pool.GetItem(1));
  Take(pool.GetItem(2));
  Piece* third = pool.GetItem(3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(pool.Items().size(), 3u);
  EXPECT_EQ(third->gameObject().parent(), &shelf);
  EXPECT_EQ(third->number, 3);
}

TEST_F(SceneObjectPoolingTest, AnItemFreeOnlyBecauseItsTargetIsInactiveIsNotHandedOutTwice) {
  PiecePool pool(factory, 2, false, &shelf);
  // Under an inactive shelf a taken item is active itself but not in the hierarchy. Judging by the
  // hierarchy would make it look free and hand the same piece to the second taker.
  shelf.SetActive(false);
  Piece* first = Take(pool.GetItem(1));
  Piece* second = Take(pool.GetItem(2));
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.GetItem(3), nullptr);
}

TEST_F(SceneObjectPoolingTest, AnItemDestroyedFromOutsideIsNeverHandedOutAndStillCounts) {
  PiecePool pool(factory, 2, false, &shelf);
  // Fetched before the destruction, while both entries are certainly alive.
  Piece* kept = pool.Items()[1];
  rt.world().Destroy(&pool.Items()[0]->gameObject());
  rt.StepFrames(1);

  EXPECT_EQ(pool.GetItem(1), kept);
  Take(kept);
  // The destroyed item does not make room for a new one: with the other piece taken, the fixed
  // pool has nothing left.
  EXPECT_EQ(pool.GetItem(2), nullptr);
}

TEST_F(SceneObjectPoolingTest, DisposingTwiceRemovesTheObjectsOnce) {
  testing_support::LogCapture log;
  PiecePool pool(factory, 2, true, &shelf);
  pool.Dispose();
  pool.Dispose();
  // The two calls together log a single line, so the second one does no work.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Not in the destructor"}));
  EXPECT_TRUE(pool.Items().empty());
  rt.StepFrames(1);
  EXPECT_TRUE(shelf.children().empty());
}

TEST_F(SceneObjectPoolingTest, APoolWhoseFactoryIsGoneMakesNothing) {
  PiecePool pool(factory, 1, true, &shelf);
  // Uses up the only item, so the next request has to go to the factory.
  Take(pool.GetItem(1));
  rt.world().Destroy(&factory.gameObject());
  rt.StepFrames(1);
  testing_support::LogCapture log;
  EXPECT_EQ(pool.GetItem(2), nullptr);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"The pool's factory is gone"}));
}

TEST_F(SceneObjectPoolingTest, APoolOfKindsReusesAFreeItemOfAnyKindAndMakesTheAskedKindOnlyWhenNoneIsFree) {
  auto& coloured = rt.world().CreateObject("coloured").AddComponent<ColouredPieceFactory>();
  coloured._prefabs = {{Colour::Red, PieceTemplate(Colour::Red)}, {Colour::Blue, PieceTemplate(Colour::Blue)}};
  ColouredPiecePool pool(coloured, Colour::Red, 1, true, &shelf);
  ASSERT_EQ(pool.Items().size(), 1u);
  EXPECT_EQ(pool.Items()[0]->colour, Colour::Red);

  Piece* reused = Take(pool.GetItem(Colour::Blue, 1));
  EXPECT_EQ(reused->colour, Colour::Red);  // the kind is not compared
  // The single Red piece is now active, so the pool must grow, and only here does the asked kind
  // decide what is made.
  Piece* made = Take(pool.GetItem(Colour::Blue, 2));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->colour, Colour::Blue);
  EXPECT_EQ(made->number, 2);
  EXPECT_EQ(made->gameObject().parent(), &shelf);

  // A separate pool with its own Blue piece: it serves the first Red request, and the second gets
  // null because this pool may not grow.
  ColouredPiecePool fixed(coloured, Colour::Blue, 1, false, &shelf);
  Take(fixed.GetItem(Colour::Red, 1));
  EXPECT_EQ(fixed.GetItem(Colour::Red, 2), nullptr);
}

}  // namespace
