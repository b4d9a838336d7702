// The home screen on the real game scene: when it opens at start, its level
// road, the bar and the Play button's timing, what Play does, and the coin
// display.
#include "game/ui/home_screen_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/board/grid_manager.h"
#include "game/support/game_harness.h"

namespace {

using blockfuze::testing::GameHarness;

constexpr const char* kLevel =
    R"({"Height":5,"Width":6,"MoveCount":12,"TargetColorsCount":[0,4,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":1,"ColorID":[1],"PositionX":0,"PositionY":0}]})";

std::string ShippedTutorial() {
  std::ifstream in(std::string(BLOCKFUZE_DEFAULT_ASSETS) + "/LevelDatas/LevelData_0001_Tutorial.json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HomeScreenTest : public ::testing::Test {
 protected:
  void Launch(int level, int tutorial, int coins = 1000) {
    game.WriteLevelFile("LevelData_0001_Tutorial", ShippedTutorial());
    game.WriteLevelFile("LevelData_0007", kLevel);
    game.SetPref("Level", level);
    game.SetPref("Tutorial", tutorial);
    game.SetPref("TotalMoney", coins);
    game.Start(1);
  }
  HomeScreenManager& home() { return *game.runtime().world().FindFirstObjectOfType<HomeScreenManager>(true); }
  bool Shown() { return home().HomeScreenPanel->activeInHierarchy(); }
  float Fill() { return home().FillStickImage->fillAmount; }
  float PlayScale() { return home().PlayButton->gameObject().localScale().x; }
  std::vector<std::string> Road() {
    std::vector<std::string> road;
    for (const auto& text : home().LevelTexts)
      road.push_back(text->gameObject().activeInHierarchy() ? text->text : "-");
    return road;
  }

  GameHarness game;
};

TEST_F(HomeScreenTest, TheVeryFirstLaunchGoesStraightIntoTheTutorial) {
  Launch(1, 0);
  game.Frames(90);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(game.grid()._firstTutorialBG->activeInHierarchy());
  EXPECT_EQ(PlayScale(), 0);
}

TEST_F(HomeScreenTest, ALaterLaunchOnLevelOnePopsPlayInWithoutFillingAndPlayOnlyHidesIt) {
  Launch(1, 5);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Road(), (std::vector<std::string>{"-", "1", "2", "3", "4"}));  // no level before the first
  EXPECT_EQ(home().LevelText->text, "Level 1");
  game.Seconds(0.25);
  EXPECT_GT(PlayScale(), 0.2f);  // popping in at once
  EXPECT_EQ(Fill(), 0);          // the bar is not animated
  game.Seconds(0.3);
  EXPECT_FLOAT_EQ(PlayScale(), 1);

  const engine::GameObject* board = game.grid().currentLevel();
  game.Press(home().PlayButton.get());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(game.grid().currentLevel(), board);  // the level built at start is played
  game.Seconds(0.6);
  EXPECT_FLOAT_EQ(PlayScale(), 0);
}

TEST_F(HomeScreenTest, ALaunchOnLevelEightFillsTheBarThenPopsPlayInAndPlayRebuildsTheLevel) {
  Launch(8, 5);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Road(), (std::vector<std::string>{"7", "8", "9", "10", "11"}));
  EXPECT_EQ(home().LevelText->text, "Level 8");

  // Linear over 1 s from the frame after it was started; Play waits for it.
  game.Seconds(0.5);
  EXPECT_NEAR(Fill(), 0.5f, 0.04f);
  EXPECT_EQ(PlayScale(), 0);
  game.Seconds(0.5);
  EXPECT_FLOAT_EQ(Fill(), 1);
  // Then the button pops in over 0.5 s with the out-back ease, past its size.
  float largest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    game.Frames(1);
    largest = std::max(largest, PlayScale());
  }
  EXPECT_GT(largest, 1.02f);
  EXPECT_FLOAT_EQ(PlayScale(), 1);

  const engine::GameObject* board = game.grid().currentLevel();
  game.Press(home().PlayButton.get());
  game.Settle();
  EXPECT_FALSE(Shown());
  EXPECT_NE(game.grid().currentLevel(), board);  // built afresh from its file
  EXPECT_EQ(game.grid().width(), 6);
  EXPECT_EQ(Fill(), 0);
  game.Seconds(0.5);
  EXPECT_FLOAT_EQ(PlayScale(), 0);  // shrunk back for the next opening
}

TEST_F(HomeScreenTest, APlayPressedWhileTheBarFillsLeavesItEmptyForTheNextOpening) {
  Launch(8, 5);
  game.Seconds(0.3);
  game.Press(home().PlayButton.get());
  game.Seconds(1.5);
  EXPECT_EQ(Fill(), 0);
  EXPECT_FLOAT_EQ(PlayScale(), 0);  // the stopped fill does not pop Play in
  home().OpenHomeScreen();
  game.Seconds(0.5);
  EXPECT_NEAR(Fill(), 0.5f, 0.04f);
}

// Every object below `o` (itself included) whose name starts with `prefix`.
void CollectNamed(const engine::GameObject& o, const std::string& prefix, std::vector<const engine::GameObject*>& out) {
  if (o.name().starts_with(prefix)) out.push_back(&o);
  for (const engine::GameObject* child : o.children()) CollectNamed(*child, prefix, out);
}

struct Circle {
  engine::Vec2 centre;
  float radius = 0;
};

Circle CircleOf(const engine::GameObject& o, engine::Vec2 screen) {
  const engine::Rect r = o.GetComponent<engine::UIRect>()->ScreenRect(screen);
  return {{r.x + r.w / 2, r.y + r.h / 2}, std::max(r.w, r.h) / 2};
}

TEST_F(HomeScreenTest, TheRoadsDotsSitApartBetweenTheLevelsNeverOnACircleOrTheCurrentRing) {
  Launch(8, 5);
  game.Seconds(2);
  for (const engine::Vec2 screen : {engine::Vec2{540, 960}, engine::Vec2{390, 844}, engine::Vec2{1280, 720}}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    std::vector<Circle> slots;
    for (const auto& text : home().LevelTexts) {
      // A slot's circle, and the ring around the current one.
      std::vector<const engine::GameObject*> parts{text->gameObject().parent()};
      CollectNamed(*text->gameObject().parent(), "Ring", parts);
      for (const engine::GameObject* part : parts) slots.push_back(CircleOf(*part, screen));
    }
    std::vector<const engine::GameObject*> dots;
    CollectNamed(*home().HomeScreenPanel, "Dot", dots);
    ASSERT_GE(dots.size(), 4u);  // at least one between each two of the five levels
    for (std::size_t i = 0; i < dots.size(); ++i) {
      const Circle d = CircleOf(*dots[i], screen);
      for (const Circle& slot : slots)
        EXPECT_GE(engine::Distance(d.centre, slot.centre), d.radius + slot.radius)
            << dots[i]->name() << " at " << d.centre.x << ", " << d.centre.y << " overlaps a level's circle";
      for (std::size_t j = i + 1; j < dots.size(); ++j) {
        const Circle other = CircleOf(*dots[j], screen);
        EXPECT_GT(engine::Distance(d.centre, other.centre), d.radius + other.radius)
            << dots[i]->name() << " and " << dots[j]->name() << " touch";
      }
    }
  }
}

TEST_F(HomeScreenTest, TheBalanceIsAbbreviatedAndNeverRoundedUp) {
  struct Case {
    int coins;
    const char* shown;
  };
  for (const Case c : {Case{999, "999"}, Case{1000, "1.0K"}, Case{1960, "1.9K"}, Case{12345, "12.3K"}}) {
    SCOPED_TRACE(c.coins);
    GameHarness other;
    other.WriteLevelFile("LevelData_0007", kLevel);
    other.SetPref("Level", 8);
    other.SetPref("Tutorial", 5);
    other.SetPref("TotalMoney", c.coins);
    other.Start(1);
    EXPECT_EQ(other.runtime().world().FindFirstObjectOfType<HomeScreenManager>()->TotalCoinText->text, c.shown);
  }
}

}  // namespace
