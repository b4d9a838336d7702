// The success panel's next-level button on the real game scene: the
// completion events, the next level, and the interstitial request that no
// prepared ad answers yet.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/board/grid_manager.h"
#include "game/state/game_model.h"
#include "game/support/game_harness.h"
#include "game/ui/ui_manager.h"

namespace {

using blockfuze::testing::GameHarness;
using zu::tarn::plugins::googleads::TarnGoogleAdsController;
using zu::tarn::plugins::googleads::events::AdsEvent;
using zu::tarn::plugins::googleads::events::AdsEventStatus;

// Sliding the single from column 3 to 2 lines up the three blue items of the
// only goal.
constexpr const char* kWinInOne =
    R"({"Height":4,"Width":5,"MoveCount":10,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":2,"ColorID":[0,0],"PositionX":0,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[2],"PositionX":4,"PositionY":0}]})";
constexpr const char* kNext =
    R"({"Height":5,"Width":6,"MoveCount":12,"TargetColorsCount":[0,4,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":1,"ColorID":[1],"PositionX":0,"PositionY":0}]})";

TEST(NextLevel, ReportsTheFinishedLevelAndBuildsTheNextOne) {
  TarnGoogleAdsController::ForgetApplicationQuit();
  GameHarness game;
  game.WriteLevelFile("LevelData_0006", kWinInOne);  // Level 7
  game.WriteLevelFile("LevelData_0007", kNext);      // Level 8
  game.SetPref("Level", 7);
  game.SetPref("Tutorial", 5);
  game.Start();
  game.Settle();  // the containers register their items a frame after Start returns
  game.Drag(3, 0, 2);
  ASSERT_TRUE(game.grid().IsLevelEnd());
  ASSERT_TRUE(game.ui()._successPanel->activeInHierarchy());

  int adReports = 0;
  const auto subscription =
      TarnGoogleAdsController::onResponseAdEvent.Add([&adReports](AdsEventStatus, AdsEvent) { ++adReports; });
  game.runtime().analytics().TakeEvents();
  game.Press(game.grid()._nextLevelButton.get());
  game.Settle();

  const auto events = game.runtime().analytics().TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, "Completed:MovesLeft:00007");  // the level before it goes up
  EXPECT_EQ(events[0].value, 9.0);
  EXPECT_EQ(events[1].id, "Completed:Currency:00007");
  EXPECT_EQ(events[1].value, 1003.0);  // the balance with the level's coins

  EXPECT_EQ(game.grid().gameModel().Level(), 8);
  EXPECT_FALSE(game.ui()._successPanel->activeInHierarchy());
  EXPECT_FALSE(game.grid().IsLevelEnd());
  EXPECT_EQ(game.grid().width(), 6);
  EXPECT_EQ(game.ui().MoveCounter(), 12);
  EXPECT_EQ(game.ui().goalCounters(), (std::vector<int>{0, 4, 0, 0, 0}));
  EXPECT_EQ(adReports, 0);  // the interstitial request is dropped without a report
  TarnGoogleAdsController::onResponseAdEvent.Remove(subscription);
}

}  // namespace
