// Presses that cannot act now, played as scripts on the real game scene: each
// is answered with the refusal sound alone, a shake of what was pressed and,
// where it helps, a line saying why, while coins, moves, goals, the board and
// the panels stay as they were and the game's generator is not drawn from.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/script_fixture.h"
#include "app/script/script_runner.h"
#include "engine/audio/audio.h"
#include "engine/touch/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/board/grid_manager.h"
#include "game/support/game_harness.h"
#include "game/turn/refused_piece.h"
#include "game/turn/turn_fixture.h"
#include "game/ui/press_answer.h"
#include "game/ui/refusal_notice.h"

namespace {

using blockfuze::app::script::RunScript;
using blockfuze::testing::GameHarness;
using nlohmann::json;
using turn_test::LevelSpec;
using turn_test::Single;

// Singles only (the hammer has nothing to break), one move: the single at
// (3, 0) can slide to column 4 without a match, which spends the move.
LevelSpec OpenRow() {
  LevelSpec level;
  level.width = 5;
  level.height = 4;
  level.moves = 1;
  level.pieces = {Single(0, 0, 0), Single(1, 0, 1), Single(2, 0, 2), Single(3, 0, 3)};
  return level;
}

// Two singles fill the only row of a two-column board: nothing can slide, so
// a turn ends the level on the board-full panel when no booster can be used
// (all used, fewer coins than any price).
LevelSpec LockedRow() {
  LevelSpec level;
  level.width = 2;
  level.height = 4;
  level.pieces = {Single(0, 0, 0), Single(1, 0, 1)};
  return level;
}

struct Refusal {
  const char* name;
  LevelSpec level;
  int storedLevel = 24;
  int coins = 0;
  std::vector<std::pair<const char*, int>> prefs;  // besides Level, TotalMoney and Tutorial 5
  const char* setup;                               // script lines that bring the button up
  const char* button;                              // as the script names it
  const char* reason;                              // the line it says; "" for none
  bool touchOff = false;                           // pressed while the board settles: it ticks, then refuses
};

std::vector<Refusal> Refusals() {
  const std::vector<std::pair<const char*, int>> used = {{"UseHammer", 1}, {"UseShuffle", 1}, {"UseThunder", 1}};
  return {
      {"HammerShortOfCoins", OpenRow(), 24, 99, used, "", "_hammerBoosterButton", "Not enough coins"},
      {"ShuffleShortOfCoins", OpenRow(), 24, 99, used, "", "_shuffleButton", "Not enough coins"},
      {"LightningShortOfCoins", OpenRow(), 24, 249, used, "", "_explodeBoosterButton", "Not enough coins"},
      {"HammerWithNothingToBreak", OpenRow(), 24, 500, used, "", "_hammerBoosterButton", "No piece to break up"},
      {"ShuffleWhileTheBoardSettles", OpenRow(), 24, 500, used, "", "_shuffleButton", "", true},
      {"LockedShuffle", OpenRow(), 2, 500, {{"UseHammer", 1}}, "", "_boosterButtonLockList[1]", "Unlocks at level 3"},
      {"LockedLightning",
       OpenRow(),
       3,
       500,
       {{"UseHammer", 1}, {"UseShuffle", 1}},
       "",
       "_boosterButtonLockList[2]",
       "Unlocks at level 4"},
      {"ExtraMovesShortOfCoins", OpenRow(), 24, 149, used, "drag 3 0 4\nwait 2\n", "_extraMoveCountButton",
       "Not enough coins"},
      {"RowClearingShortOfCoins", LockedRow(), 24, 99, used, "drag 0 0 1\nwait 1\n", "_explodeLastRows",
       "Not enough coins"},
  };
}

class RefusedPress : public script_test::ScriptFixture<::testing::TestWithParam<Refusal>> {
 protected:
  engine::Button* ButtonNamed(const std::string& name) {
    for (engine::GameObject* o : game.runtime().world().Objects())
      if (o->name() == name)
        if (auto* b = o->GetComponent<engine::Button>()) return b;
    return nullptr;
  }
  const RefusalNotice* Notice() { return game.runtime().world().FindFirstObjectOfType<RefusalNotice>(); }
};

TEST_P(RefusedPress, PlaysTheRefusalShakesSaysWhyAndChangesNothing) {
  const Refusal& c = GetParam();
  // Level 3 plays file 0002; levels 2 and 24 play file 0001.
  for (const char* file : {"LevelData_0001", "LevelData_0002"})
    game.WriteLevelFile(file, turn_test::LevelJson(c.level));
  game.SetPref("Level", c.storedLevel);
  game.SetPref("Tutorial", 5);
  game.SetPref("TotalMoney", c.coins);
  for (const auto& [key, value] : c.prefs) game.SetPref(key, value);
  game.StartInLevel();
  ASSERT_EQ(Run(std::string(c.setup) + "settle\n"), 0) << err.str();
  engine::Button* button = ButtonNamed(c.button);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->gameObject().activeInHierarchy()) << "the button is up";
  if (c.touchOff) game.grid()._touchInput->SetEnabled(false);
  const engine::Vec2 rest = button->gameObject().GetComponent<engine::UIRect>()->anchoredPosition;
  const engine::Random draws = game.runtime().random();
  out.str("");

  ASSERT_EQ(Run("state\nclick " + std::string(c.button) + "\nwait 0.1\nstate\n"), 0) << err.str();
  auto* answer = button->gameObject().GetComponent<PressAnswer>();
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->shaking());
  EXPECT_NE(button->gameObject().GetComponent<engine::UIRect>()->anchoredPosition, rest) << "it moves";
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->showing(), std::string(c.reason) != "");
  if (Notice()->showing()) {
    EXPECT_EQ(Notice()->text(), c.reason);
  }

  const auto states = States();
  ASSERT_EQ(states.size(), 2u);
  const json &before = states[0], &after = states[1];
  EXPECT_EQ(after["log"], c.touchOff ? json::parse(R"([{"sound":"ButtonClick"},{"sound":"Refuse"}])")
                                     : json::parse(R"([{"sound":"Refuse"}])"));
  for (const char* field : {"level", "coins", "moves", "goals", "cells", "containers", "panels", "isLevelEnd"})
    EXPECT_EQ(after[field], before[field]) << field;
  engine::Random expected = draws;
  EXPECT_EQ(game.runtime().random().NextU64(), expected.NextU64()) << "the game's generator was not drawn from";

  // The shake ends where it began, and the line goes.
  game.Seconds(2);
  EXPECT_FALSE(answer->shaking());
  EXPECT_EQ(button->gameObject().GetComponent<engine::UIRect>()->anchoredPosition, rest);
  EXPECT_FALSE(Notice()->showing());
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusedPress, ::testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

// A fresh install starts in the tutorial, where only the taught piece can be
// taken: a finger on another one is refused and that piece shakes.
TEST(RefusedPiece, ATutorialStepRefusesAPieceItDoesNotTeach) {
  GameHarness game;
  std::ifstream shipped(std::string(BLOCKFUZE_DEFAULT_ASSETS) + "/LevelDatas/LevelData_0001_Tutorial.json");
  std::stringstream level;
  level << shipped.rdbuf();
  game.WriteLevelFile("LevelData_0001_Tutorial", level.str());
  game.Start(6);
  std::ostringstream out, err;
  std::istringstream settle("settle\n");
  ASSERT_EQ(RunScript(game.runtime(), settle, out, err), 0) << err.str();
  ASSERT_EQ(game.grid().gameModel().Tutorial(), 1);
  const engine::Random draws = game.runtime().random();
  out.str("");

  // (0, 0) holds a piece of the level that step 1 does not teach.
  ASSERT_NE(game.ItemAt(0, 0), nullptr);
  std::istringstream script("state\ndown 0 0\nstate\nup\nsettle\nstate\n");
  ASSERT_EQ(RunScript(game.runtime(), script, out, err), 0) << err.str();
  const std::vector<json> states = script_test::StateLines(out.str());
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[1]["log"], json::parse(R"([{"sound":"Refuse"}])"));
  EXPECT_EQ(states[2]["log"], json::array()) << "the lift answers nothing more";
  for (const json* s : {&states[1], &states[2]})
    for (const char* field : {"tutorial", "coins", "moves", "goals", "cells", "containers", "touch"})
      EXPECT_EQ((*s)[field], states[0][field]) << field;
  engine::Random expected = draws;
  EXPECT_EQ(game.runtime().random().NextU64(), expected.NextU64());

  const auto* notice = game.runtime().world().FindFirstObjectOfType<RefusalNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->showing());
  EXPECT_EQ(notice->text(), "Slide the lit piece");
  EXPECT_NE(game.runtime().world().FindFirstObjectOfType<RefusedPiece>(), nullptr) << "the piece shakes";
  game.Seconds(1);
  EXPECT_EQ(game.runtime().world().FindFirstObjectOfType<RefusedPiece>(), nullptr) << "and the shake is gone";

  // The step's banner lies over the locked boosters: a press on it is not
  // taken for a press on a lock.
  out.str("");
  std::istringstream onBanner("click _boosterButtonLockList[0]\nstate\n");
  ASSERT_EQ(RunScript(game.runtime(), onBanner, out, err), 0) << err.str();
  EXPECT_EQ(json::parse(out.str())["log"], json::array());
}

}  // namespace
