#pragma once
// The home screen's objects: a full-screen panel with the coin balance, the
// level road (previous level below, the current one highlighted, the next
// ones above it), the level caption, the progress bar, the Play button and
// the settings gear.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class HomeScreenManager;

struct HomeScreenInterface {
  engine::Handle<engine::GameObject> HomeScreenPanel;
  engine::Handle<engine::Image> FillStickImage;
  engine::Handle<engine::Button> PlayButton;
  std::vector<engine::Handle<engine::Text>> LevelTexts;
  engine::Handle<engine::Text> LevelText, TotalCoinText;
  engine::Handle<engine::GameObject> FirstLevelObject;
  // The room above the banner, where the Play button and the gear stand.
  engine::Handle<engine::GameObject> bottomRow;
  engine::Handle<engine::Button> HomeSettingsButton;
};

inline constexpr int kHomeRoadSlots = 5;

// Built hidden, the Play button at scale 0.
HomeScreenInterface BuildHomeScreen(engine::GameObject& canvas);
void AssignInterface(const HomeScreenInterface& ui, HomeScreenManager& home);
