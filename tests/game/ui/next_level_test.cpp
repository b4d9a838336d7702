// The success panel's next-level button on the real game scene: the
// completion events, the next level on the home screen with the won board
// behind it, one interstitial request, and Play building the next level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/board/grid_manager.h"
#include "game/state/game_model.h"
#include "game/support/game_harness.h"
#include "game/support/win_in_one_level.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/ui_manager.h"

namespace {

using blockfuze::testing::GameHarness;
using blockfuze::testing::kWinInOne;
using zu::tarn::plugins::googleads::AdsType;
using zu::tarn::plugins::googleads::TarnGoogleAdsController;
using zu::tarn::plugins::googleads::events::AdsEvent;
using zu::tarn::plugins::googleads::events::AdsEventStatus;

constexpr const char* kNext =
    R"({"Height":5,"Width":6,"MoveCount":12,"TargetColorsCount":[0,4,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":1,"ColorID":[1],"PositionX":0,"PositionY":0}]})";

HomeScreenManager& Home(GameHarness& game) {
  return *game.runtime().world().FindFirstObjectOfType<HomeScreenManager>(true);
}

TEST(NextLevel, ReportsTheLevelOpensTheHomeScreenAndPlayBuildsTheNextOne) {
  GameHarness game;
  game.WriteLevelFile("LevelData_0006", kWinInOne);  // Level 7
  game.WriteLevelFile("LevelData_0007", kNext);      // Level 8
  game.SetPref("Level", 7);
  game.SetPref("Tutorial", 5);
  game.StartInLevel();
  game.Drag(3, 0, 2);
  ASSERT_TRUE(game.grid().IsLevelEnd());
  ASSERT_TRUE(game.ui()._successPanel->activeInHierarchy());

  std::vector<AdsEventStatus> adReports;
  const auto subscription = TarnGoogleAdsController::onResponseAdEvent.Add(
      [&adReports](AdsEventStatus status, AdsEvent) { adReports.push_back(status); });
  game.runtime().analytics().TakeEvents();
  TarnGoogleAdsController::Instance(game.runtime().world())->TakeReceived();
  game.Press(game.grid()._nextLevelButton.get());

  const auto events = game.runtime().analytics().TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, "Completed:MovesLeft:00007");  // the level before it goes up
  EXPECT_EQ(events[0].value, 9.0);
  EXPECT_EQ(events[1].id, "Completed:Currency:00007");
  EXPECT_EQ(events[1].value, 1003.0);  // the balance with the level's coins
  EXPECT_EQ(game.grid().gameModel().Level(), 8);
  EXPECT_FALSE(game.ui()._successPanel->activeInHierarchy());

  // The home screen shows the new level over the won board, which stays until Play.
  HomeScreenManager& home = Home(game);
  EXPECT_TRUE(home.HomeScreenPanel->activeInHierarchy());
  EXPECT_EQ(home.LevelText->text, "Level 8");
  EXPECT_EQ(home.LevelTexts[0]->text, "7");
  EXPECT_EQ(home.LevelTexts[1]->text, "8");
  EXPECT_EQ(game.grid().width(), 5);
  EXPECT_TRUE(game.grid().IsLevelEnd());
  const auto requests = TarnGoogleAdsController::Instance(game.runtime().world())->TakeReceived();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].request.AdsType, AdsType::Interstitial);
  EXPECT_EQ(requests[0].request.From, "");
  EXPECT_EQ(requests[0].request.AdId, -1);

  // The bar fills over a second, then Play pops in; Play builds level 8.
  game.Seconds(1.6);
  EXPECT_EQ(home.FillStickImage->fillAmount, 1);
  EXPECT_FLOAT_EQ(home.PlayButton->gameObject().localScale().x, 1);
  game.Press(home.PlayButton.get());
  game.Settle();
  EXPECT_FALSE(home.HomeScreenPanel->activeInHierarchy());
  EXPECT_FALSE(game.grid().IsLevelEnd());
  EXPECT_EQ(game.grid().width(), 6);
  EXPECT_EQ(game.ui().MoveCounter(), 12);
  EXPECT_EQ(game.ui().goalCounters(), (std::vector<int>{0, 4, 0, 0, 0}));
  EXPECT_EQ(home.FillStickImage->fillAmount, 0);  // ready for the next opening
  // The interstitial loaded a moment into the level: too soon to be shown.
  EXPECT_EQ(adReports, (std::vector<AdsEventStatus>{AdsEventStatus::NotReadyYet}));
  TarnGoogleAdsController::onResponseAdEvent.Remove(subscription);
}

}  // namespace
