// The booster bar: what a level start shows and locks, the first-use
// tutorials, the purchases and which price tags are affordable (booster_bar.h
// says which buttons can be pressed).
#include <cstddef>

#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_bar.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/ui/ui_manager.h"

namespace {

using zu::tarn::framework::extensions::SetShown;
using zu::tarn::framework::extensions::SetShownAt;

using boosters::kHammer;
using boosters::kLightning;
using boosters::kShuffle;

// Switches the button component itself, not `interactable`, which ControlBoosterAvailability
// rewrites from the balance; a tutorial's lock made there would be overwritten.
void SetClickEnabled(const engine::Handle<engine::Button>& button, bool enabled) {
  if (engine::Button* b = button.get()) b->SetEnabled(enabled);
}

}  // namespace

void GridManager::CheckBoosterPanels() {
  const engine::Preferences& prefs = *services().prefs;
  const auto Pref = [&prefs](const char* key) { return prefs.GetInt(key); };
  const int level = _gameModel->Level();
  if (level < 1 || level > 4) return;  // from level 5 on the bar keeps what it shows

  // Levels 1 to 3 start with every booster hidden and locked, and the last loop then opens those
  // the level has reached. Level 4 needs no reset, since that loop opens all three. The reset must
  // stay ahead of it, or it would hide them again.
  if (level <= 3) {
    for (int i = 0; i < boosters::kBoosterCount; ++i) {
      SetShownAt(_boosterButtonList, i, false);
      SetShownAt(_boosterButtonLockList, i, true);
    }
  }
  // The tutorial step comes before the unlocking.
  if (level == 2 && Pref(boosters::kUseHammer) == 0) {
    SetShown(_interactionBlockerPanel, true);
    SetShownAt(_boosterTutorialPanelList, kHammer, true);
  } else if (level == 3 && Pref(boosters::kUseShuffle) == 0) {
    SetShown(_interactionBlockerPanel, true);
    SetShownAt(_boosterTutorialPanelList, kShuffle, true);
    SetClickEnabled(_hammerBoosterButton, false);
  } else if (level == 4 && Pref(boosters::kUseThunder) == 0) {
    SetShown(_interactionBlockerPanel, true);
    SetShownAt(_boosterTutorialPanelList, kLightning, true);
    SetClickEnabled(_hammerBoosterButton, false);
    SetClickEnabled(_shuffleButton, false);
  }
  // Boosters below the level are unlocked: hammer from 2, shuffle from 3,
  // lightning from 4.
  for (int i = 0; i < boosters::kBoosterCount && boosters::UnlockLevel(i) <= level; ++i) {
    // Unlock levels rise with the index, so the loop can stop at the first one too high: at level
    // 3, hammer (2) and shuffle (3) open, and lightning (4) ends it.
    SetShownAt(_boosterButtonList, i, true);
    SetShownAt(_boosterButtonLockList, i, false);
  }
}

// Charges whatever the first-use preference says; false means the balance was short and nothing
// was taken.
bool GridManager::BuyBoosterController() { return _boosterBar->Charge(_boosterPrice); }

bool GridManager::ThunderBoosterController() { return _boosterBar->Charge(_thunderPrice); }

// One container that can be split is enough. Handles whose container is gone are passed over, and
// an empty list gives false.
bool GridManager::CheckHammerBooster() const {
  for (const auto& handle : _draggableItemContainers)
    if (const DraggableItemContainer* container = handle.get(); container && container->ControlSeparateItems())
      return true;
  return false;
}

// The tags follow the balance alone, so a booster with its free use left still shows the
// unaffordable tag when coins are short.
void GridManager::ControlPriceImages() {
  const int balance = _gameModel->TotalMoney();
  for (int i = 0; i < boosters::kBoosterCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // A short image list ends the loop, while an empty handle skips just its own tag.
    if (index >= _availableImages.size()) break;
    engine::Image* tag = _availableImages[index].get();
    if (!tag) continue;
    const bool affordable = balance >= (i == kLightning ? _thunderPrice : _boosterPrice);
    const auto& sprites = affordable ? _availableButtonPriceList : _unavailableButtonPriceList;
    // With no sprite at this index, the tag keeps the one it has.
    if (index < sprites.size()) tag->sprite = sprites[index];
  }
}
