// The level's display on its own: a world with the game's interface, a
// UIManager, and a board that is never woken (only its level-end clear is
// used), stepped on the fixed clock. What the board model decides (the win,
// the moves-out loss and when) is tested on its log.
#include "game/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/touch/touch_input.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/state/game_model.h"
#include "game/support/shipped_assets.h"
#include "game/ui/game_interface.h"
#include "game/ui/haptic_manager.h"

namespace {

using zu::tarn::game::GameModel;

// Frames of 1/60 s after which a delayed call of that length has fired.
constexpr int kCheckGoalFrames = 18;  // 0.3 s
// The count is seconds times 60, so 0.75 s gives 45. Tests that pin a delay step to one frame
// short of it, expect nothing, then step once more, so a call that fires a single frame early or
// late fails them.
constexpr int kLevelEndFrames = 45;   // 0.75 s
constexpr int kMovesOutFrames = 75;   // 1.25 s
constexpr int kSuccessFrames = 120;   // 2 s

// The game scene runs with the logger off; so do these tests.
struct QuietLog {
  // The earlier setting is saved before the logger is switched off, and the destructor puts it
  // back, so tests that run later in the same process see the logger as they left it.
  QuietLog() : was(engine::Log::Enabled()) { engine::Log::SetEnabled(false); }
  ~QuietLog() { engine::Log::SetEnabled(was); }
  bool was;
};

class RefereeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& boardObject = world.CreateObject("GridManager");
    boardObject.SetActive(false);
    board = &boardObject.AddComponent<GridManager>();
    touch = &world.CreateObject("TouchInput").AddComponent<engine::TouchInput>();
    screen = BuildGameInterface(world);
    ui = &world.CreateObject("UIManager").AddComponent<UIManager>();
    AssignInterface(screen, *ui);
    ui->_touchInput = touch;
    ui->Inject(model);
    ui->Inject(std::make_shared<HapticManager>(rt.haptics()));
    rt.StepFrames(1);
    TakeFeedback();
  }

  void Frames(int n) { rt.StepFrames(n); }

  // Clip names of the effects played since the last call, with the object of
  // their source: "check_goal@GoalSound".
  std::vector<std::string> TakeSounds() {
    // Taking the records empties the whole list, including those that are not one-shot and are
    // left out of the result.
    std::vector<std::string> out;
    for (const auto& r : rt.audio().TakeRecords())
      if (r.oneShot) out.push_back(r.clip + "@" + r.source);
    return out;
  }
  void TakeFeedback() {
    rt.audio().TakeRecords();
    rt.haptics().TakeRecords();
    rt.analytics().TakeEvents();
  }
  // Each call uses up the sounds of every clip, not just the one asked for, so a second call for
  // another clip without stepping frames in between would find nothing.
  int Played(const std::string& clipAtSource) {
    int n = 0;
    for (const auto& s : TakeSounds()) n += s == clipAtSource;
    return n;
  }
  // Asks whether the object is active along with all its parents; a handle that no longer points
  // at anything counts as not shown.
  bool Shown(const engine::Handle<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
  template <class T>
  bool ObjectShown(const engine::Handle<T>& c) const {
    // Looks at the object's own flag only, so the answer is the same when a parent is switched
    // off.
    return c && c->gameObject().activeSelf();
  }

  // Declared ahead of the runtime, since members are built in order and destroyed in reverse: the
  // logger is off before the runtime starts and comes back on only after it has gone.
  QuietLog quiet;
  engine::Runtime rt{blockfuze::testing::ShippedAssets(), nullptr, nullptr};
  engine::World& world = rt.world();
  std::shared_ptr<GameModel> model = std::make_shared<GameModel>(rt.prefs());
  GridManager* board = nullptr;
  engine::TouchInput* touch = nullptr;
  UIManager* ui = nullptr;
  GameInterface screen;
};

// A colour with a target of zero has its slot image hidden, and the total is the plain sum, 4 + 7
// = 11.
TEST_F(RefereeTest, GoalSlotsShowOnlyTheColoursWithAGoal) {
  ui->SetGoals({4, 0, 7, 0, 0});
  ui->ClearSoundList();
  const bool shown[] = {true, false, true, false, false};
  for (int i = 0; i < kGoalSlotCount; ++i) EXPECT_EQ(ObjectShown(screen.GoalImages[i]), shown[i]) << i;
  EXPECT_EQ(screen.GoalTexts[0]->text, "4");
  EXPECT_EQ(screen.GoalTexts[2]->text, "7");
  EXPECT_EQ(ui->GetTotalGoal(), 11);
}

TEST_F(RefereeTest, ClearsCountDownTheirColourAndEarnOneCoinPerItem) {
  struct Case {
    const char* what;
    std::vector<int> targets;
    int colour, count;
    int counter;  // left afterwards
    bool tick, number;
  };
  const Case cases[] = {
      {"part of a goal", {10, 5, 0, 0, 0}, 0, 3, 7, false, true},
      {"exactly the goal", {3, 5, 0, 0, 0}, 0, 3, 0, true, false},
      {"more than the goal", {2, 5, 0, 0, 0}, 0, 5, 0, true, false},
      {"a colour without a goal", {0, 5, 0, 0, 0}, 0, 3, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one interface, so ticks left by the previous case are closed first.
    ui->CloseCheckGoalImages();
    ui->SetGoals(c.targets);
    ui->ClearSoundList();
    model->SetTotalMoney(1000);
    ui->UpdateGoalText(c.colour, c.count);
    EXPECT_EQ(ui->GetGoalsWithIndex(c.colour), c.counter);
    // For the colour without a goal the tick's own flag is on, yet it stays invisible because
    // something above it is inactive. Hence the two checks, one through the hierarchy and one on
    // the flag.
    EXPECT_EQ(Shown(screen._checkGoalsImageList[c.colour]), c.tick && c.targets[c.colour] != 0);
    EXPECT_EQ(screen._checkGoalsImageList[c.colour]->activeSelf(), c.tick);
    EXPECT_EQ(ObjectShown(screen.GoalTexts[c.colour]), c.number);
    EXPECT_EQ(screen.GoalTexts[c.colour]->text, std::to_string(c.counter));
    // With a target of 2 and 5 items cleared, the counter stops at 0 but the balance goes from
    // 1000 to 1005.
    EXPECT_EQ(model->TotalMoney(), 1000 + c.count);  // the surplus counts as coins
    EXPECT_FALSE(board->IsLevelEnd());               // colour 1 is still open
  }
}

TEST_F(RefereeTest, ABalanceAtTheTopStaysThereInsteadOfWrappingRound) {
  ui->SetGoals({10, 5, 0, 0, 0});
  model->SetTotalMoney(zu::tarn::game::kMaxCoins - 1);
  ui->UpdateGoalText(0, 3);
  EXPECT_EQ(model->TotalMoney(), zu::tarn::game::kMaxCoins);
  // This is the largest 32-bit signed value, so adding 3 to it directly would overflow; the credit
  // has to end at the cap instead.
  model->SetTotalMoney(2147483647);  // set behind the model's back
  ui->UpdateGoalText(0, 3);
  EXPECT_EQ(model->TotalMoney(), zu::tarn::game::kMaxCoins);
}

TEST_F(RefereeTest, TheGoalMetSoundPlaysOncePerColourUntilTheNextLevelStarts) {
  ui->SetGoals({3, 5, 0, 0, 0});
  ui->ClearSoundList();
  ui->UpdateGoalText(0, 3);
  Frames(kCheckGoalFrames - 1);
  EXPECT_EQ(Played("check_goal@GoalSound"), 0);
  Frames(1);
  EXPECT_EQ(Played("check_goal@GoalSound"), 1);

  ui->UpdateGoalText(0, 2);  // already met: no second sound in this level
  // Twice the delay, so a second sound that was merely late would still be caught.
  Frames(kCheckGoalFrames * 2);
  EXPECT_EQ(Played("check_goal@GoalSound"), 0);

  ui->SetGoals({3, 5, 0, 0, 0});  // the next level start re-arms it
  ui->ClearSoundList();
  EXPECT_TRUE(ObjectShown(screen.GoalTexts[0]));
  ui->UpdateGoalText(0, 3);
  Frames(kCheckGoalFrames);
  EXPECT_EQ(Played("check_goal@GoalSound"), 1);
}

TEST_F(RefereeTest, AWonLevelSoundsAtThreeQuartersAndOpensTheSuccessPanelAtTwoSeconds) {
  // The board clears itself at three quarters (turn/effects_test.cpp).
  // The board model decided the win (board/model_game_log_test.cpp); the
  // interface shows it.
  ui->SetGoals({2, 0, 0, 0, 0});
  ui->ClearSoundList();
  ui->UpdateGoalText(0, 2);
  ui->ShowWin();
  EXPECT_FALSE(touch->enabled());  // at once

  Frames(kLevelEndFrames - 1);
  for (const auto& s : TakeSounds()) EXPECT_NE(s, "level_end@SoundEffects");
  Frames(1);
  EXPECT_EQ(Played("level_end@SoundEffects"), 1);

  Frames(kSuccessFrames - kLevelEndFrames - 1);
  EXPECT_FALSE(Shown(screen._successPanel));
  rt.haptics().TakeRecords();
  Frames(1);
  EXPECT_TRUE(Shown(screen._successPanel));
  const auto haptics = rt.haptics().TakeRecords();
  ASSERT_EQ(haptics.size(), 1u);
  EXPECT_EQ(haptics[0].preset, engine::HapticPreset::Success);
  const auto sounds = rt.audio().TakeRecords();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].clip, "success");
  EXPECT_LT(haptics[0].sequence, sounds[0].sequence);  // the preset first
}

TEST_F(RefereeTest, RunningOutOfMovesShowsTheFailPanelAndZeroMoves) {
  // The board model decides when (board/model_game_log_test.cpp); the
  // interface shows it.
  model->SetLevel(7);
  ui->SetGoals({5, 3, 0, 0, 0});
  ui->ClearSoundList();
  ui->SetMoveCount(1);
  ui->SetMoveCounter(-2);  // a fuze tap can take it below zero
  EXPECT_EQ(screen.MoveCounterText->text, "-2");
  TakeFeedback();

  Frames(kMovesOutFrames);
  EXPECT_FALSE(Shown(screen._moveCountFailPanel)) << "the count alone decides nothing";
  EXPECT_TRUE(rt.analytics().events().empty());
  ui->ShowMovesOut();
  EXPECT_TRUE(Shown(screen._moveCountFailPanel));
  EXPECT_EQ(screen.MoveCounterText->text, "0");
  EXPECT_EQ(ui->MoveCounter(), -2);
  EXPECT_FALSE(touch->enabled());

  const auto events = rt.analytics().TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, "Fail:Move:GoalLeft:00007");
  EXPECT_EQ(events[0].value, 8.0);
  const auto haptics = rt.haptics().TakeRecords();
  ASSERT_EQ(haptics.size(), 1u);
  EXPECT_EQ(haptics[0].preset, engine::HapticPreset::Failure);
  const auto sounds = rt.audio().TakeRecords();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].clip, "fail");
  EXPECT_LT(haptics[0].sequence, sounds[0].sequence);
}

// Closing depends on the stored UseThunder value: at 0 the panel and its background stay open, at
// 1 both go.
TEST_F(RefereeTest, TheColourChoiceClosesOnlyOnceTheLightningHasBeenUsed) {
  const struct {
    int useThunder;
    bool closes;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    rt.prefs().SetInt("UseThunder", c.useThunder);
    ui->OpenThunderPanel();
    ASSERT_TRUE(Shown(screen.ThunderPanel) && Shown(screen.ThunderPanelBg));
    ui->CloseThunderPanel();
    EXPECT_EQ(Shown(screen.ThunderPanel), !c.closes) << c.useThunder;
    EXPECT_EQ(Shown(screen.ThunderPanelBg), !c.closes) << c.useThunder;
  }
}

TEST_F(RefereeTest, TheCoinDisplayIsAbbreviatedAfterEveryCredit) {
  model->SetTotalMoney(1960);
  ui->UpdateTotalMoneyText();
  // The tenths are cut off, not rounded: 1960 would otherwise read 2.0K.
  EXPECT_EQ(screen.TotalCoinText->text, "1.9K");
  model->SetTotalMoney(998);
  ui->SetGoals({5, 5, 0, 0, 0});
  // The two items lift 998 to exactly 1000, the point where the short form begins, and the text
  // follows without a separate call to update it.
  ui->UpdateGoalText(1, 2);
  EXPECT_EQ(screen.TotalCoinText->text, "1.0K");
}

}  // namespace
