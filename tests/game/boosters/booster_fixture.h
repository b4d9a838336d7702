#pragma once
// The booster tests play the real game scene headless (the shared game
// harness) on a level file made from a list of pieces, at a chosen level
// number, coin balance and first-use state of the three boosters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "engine/touch/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/turn/turn_fixture.h"

namespace booster_test {

using turn_test::LevelSpec;
using turn_test::Piece;
using turn_test::Single;

inline constexpr int kHammer = 0, kShuffle = 1, kLightning = 2;
inline const char* const kUseKeys[] = {"UseHammer", "UseShuffle", "UseThunder"};

struct Start {
  int level = 24;
  int coins = 0;
  std::array<int, 3> used = {1, 1, 1};  // "UseHammer", "UseShuffle", "UseThunder"
};

class BoosterTest : public turn_test::TurnTest {
 protected:
  void Begin(const LevelSpec& level, const Start& start) {
    // Levels 1 to 5 and 24 all play this file.
    for (const char* file :
         {"LevelData_0001_Tutorial", "LevelData_0001", "LevelData_0002", "LevelData_0003", "LevelData_0004"})
      h.WriteLevelFile(file, turn_test::LevelJson(level));
    for (int i = 0; i < 3; ++i) h.SetPref(kUseKeys[i], start.used[static_cast<std::size_t>(i)]);
    h.SetPref("Tutorial", 5);
    h.SetPref("Level", start.level);
    h.SetPref("TotalMoney", start.coins);
    h.StartInLevel();
    ClearFeedback();
  }

  engine::Button* BoosterButton(int booster) {
    const engine::Handle<engine::Button>* buttons[] = {&grid()._hammerBoosterButton, &grid()._shuffleButton,
                                                       &grid()._explodeBoosterButton};
    return buttons[booster]->get();
  }
  void PressBooster(int booster) { h.Press(BoosterButton(booster)); }
  bool Pressable(int booster) { return BoosterButton(booster)->CanClick(); }
  int Pref(int booster) { return rt().prefs().GetInt(kUseKeys[booster]); }
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

  std::vector<std::string> Events() {
    std::vector<std::string> ids;
    for (const auto& e : rt().analytics().events()) ids.push_back(e.id);
    return ids;
  }
  void TouchOff() { grid()._touchInput->SetEnabled(false); }
};

}  // namespace booster_test
