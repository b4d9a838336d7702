// Factories make scene objects from templates: inactive, at the origin,
// unturned, at scale 1, under the parent asked for.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "game/framework/utility/factories/piece_factories.h"

namespace {

using piece_test::Colour;
using piece_test::ColouredPieceFactory;
using piece_test::Piece;
using piece_test::PieceFactory;
using piece_test::PieceTemplate;

// Builds pieces through both kinds of factory and checks the state they are handed over in. Create
// only makes a piece, while GetItem also passes it the argument through ReInitialize, which the
// piece's number and use count reveal. The templates deliberately start scaled, turned and
// displaced, so ExpectFreshlyMade fails if a factory leaves any of that in place. The failure
// tests check that null comes back, that the reason is logged and that no object stays in the
// world.
class SceneObjectFactoryTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  testing_support::LogCapture log;
  engine::GameObject& board = rt.world().CreateObject("board");

  void ExpectFreshlyMade(const Piece& piece, const engine::GameObject* parent) {
    const engine::GameObject& object = piece.gameObject();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(object.parent(), parent);
    const engine::Vec3 position = object.position();
    EXPECT_NEAR(position.x, 0, 1e-5);
    EXPECT_NEAR(position.y, 0, 1e-5);
    EXPECT_NEAR(object.eulerAngles().z, 0, 1e-5);
    EXPECT_EQ(object.localScale(), engine::Vec3::One());
    EXPECT_EQ(object.children().size(), 1u);  // the whole template is built
  }
};

TEST_F(SceneObjectFactoryTest, AFactoryOfOneTemplateMakesInactiveObjectsAndGetItemReadiesThem) {
  // The board is moved and scaled so that world and local placement differ. Left alone, the
  // template's local (4, 5) would land at (10 + 4 * 3, 3 + 5 * 3) = (22, 18), while the piece is
  // expected at the world origin.
  board.SetPosition({10, 3, 0});
  board.SetLocalScale({3, 3, 1});
  auto& factory = rt.world().CreateObject("factory").AddComponent<PieceFactory>();
  factory._prefab = PieceTemplate(Colour::Blue);

  // The cast gives both list entries the same pointer type; a bare nullptr beside &board would not
  // let the list's type be deduced.
  for (engine::GameObject* parent : {static_cast<engine::GameObject*>(nullptr), &board}) {
    SCOPED_TRACE(parent ? "under the board" : "at the root");
    Piece* made = factory.Create(parent);
    ASSERT_NE(made, nullptr);
    ExpectFreshlyMade(*made, parent);
    EXPECT_EQ(made->uses, 0);  // Create does not ready it

    Piece* item = factory.GetItem(7, parent);
    ASSERT_NE(item, nullptr);
    ExpectFreshlyMade(*item, parent);
    EXPECT_NE(item, made);
    EXPECT_EQ(item->number, 7);
    EXPECT_EQ(item->uses, 1);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneObjectFactoryTest, AFactoryOfKindsMakesFromTheFirstTemplateOfTheKind) {
  auto& factory = rt.world().CreateObject("factory").AddComponent<ColouredPieceFactory>();
  // Two Blue templates: the first is used.
  factory._prefabs = {{Colour::Red, PieceTemplate(Colour::Red)},
                      {Colour::Blue, PieceTemplate(Colour::Blue)},
                      {Colour::Blue, PieceTemplate(Colour::Red)}};
  struct Case {
    Colour kind;
    std::optional<int> arg;  // GetItem with it, else Create
    const char* expectedName;
  };
  const std::vector<Case> cases = {
      {Colour::Red, std::nullopt, "piece Red"},
      {Colour::Blue, std::nullopt, "piece Blue"},
      {Colour::Blue, 3, "piece Blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedName);
    Piece* piece = c.arg ? factory.GetItem(c.kind, *c.arg, &board) : factory.Create(c.kind, &board);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->gameObject().name(), c.expectedName);
    EXPECT_EQ(piece->PrefabType(), c.kind);
    // Create passes no argument, so the number keeps its initial -1; GetItem with 3 must leave 3.
    EXPECT_EQ(piece->number, c.arg.value_or(-1));
    ExpectFreshlyMade(*piece, &board);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneObjectFactoryTest, AKindWithoutATemplateMakesNothingAndSaysWhichKind) {
  auto& factory = rt.world().CreateObject("factory").AddComponent<ColouredPieceFactory>();
  factory._prefabs = {{Colour::Red, PieceTemplate(Colour::Red)}};
  // Counted after the factory's own object is created, so any difference later comes from the two
  // failed requests.
  const std::size_t before = rt.world().Objects().size();

  EXPECT_EQ(factory.Create(Colour::Green), nullptr);
  EXPECT_EQ(factory.GetItem(Colour::Blue, 1, &board), nullptr);
  EXPECT_EQ(rt.world().Objects().size(), before);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Prefab of type Green not found", "Prefab of type Blue not found"}));
}

TEST_F(SceneObjectFactoryTest, ATemplateWithoutTheComponentOnItsRootLeavesNothingBehind) {
  auto& factory = rt.world().CreateObject("factory").AddComponent<PieceFactory>();
  factory._prefab = [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
    return world.CreateObject("bare", parent);
  };
  EXPECT_EQ(factory.GetItem(1, &board), nullptr);
  // A fatal check, because the next line reads the first entry.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "The template of Piece has no such component on its root");
  // Destruction takes effect with the frame, so the rejected object is looked up only after a
  // step.
  rt.StepFrames(1);
  EXPECT_EQ(rt.world().Find("bare"), nullptr);

  log.Clear();
  factory._prefab = nullptr;
  EXPECT_EQ(factory.Create(), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"The template of Piece is not set"}));
}

}  // namespace
