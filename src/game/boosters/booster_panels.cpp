// The booster bar: what a level start shows and locks, the first-use
// tutorials, the purchases and, every frame, which booster buttons can be
// pressed and which price tags are affordable.
#include <cstddef>

#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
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

void SetClickEnabled(const engine::Handle<engine::Button>& button, bool enabled) {
  if (engine::Button* b = button.get()) b->SetEnabled(enabled);
}

void SetPressable(const engine::Handle<engine::Button>& button, bool pressable) {
  if (engine::Button* b = button.get()) b->interactable = pressable;
}

int Pref(const char* key) { return engine::Runtime::Current().prefs().GetInt(key); }

}  // namespace

void GridManager::CheckBoosterPanels() {
  const int level = _gameModel->Level();
  if (level < 1 || level > 4) return;  // from level 5 on the bar keeps what it shows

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
    SetShownAt(_boosterButtonList, i, true);
    SetShownAt(_boosterButtonLockList, i, false);
  }
}

bool GridManager::Charge(int price) {
  const int balance = _gameModel->TotalMoney();
  if (balance < price) return false;
  _gameModel->SetTotalMoney(balance - price);
  if (UIManager* ui = _uiManager.get()) ui->UpdateTotalMoneyText();
  return true;
}

bool GridManager::BuyBoosterController() { return Charge(_boosterPrice); }

bool GridManager::ThunderBoosterController() { return Charge(_thunderPrice); }

bool GridManager::PayForBooster(const char* prefKey, bool lightning) {
  engine::Preferences& prefs = engine::Runtime::Current().prefs();
  if (boosters::NextUseIsFree(prefs.GetInt(prefKey))) {
    prefs.SetInt(prefKey, 1);
    return true;
  }
  return lightning ? ThunderBoosterController() : BuyBoosterController();
}

bool GridManager::CheckHammerBooster() const {
  for (const auto& handle : _draggableItemContainers)
    if (const DraggableItemContainer* container = handle.get(); container && container->ControlSeparateItems())
      return true;
  return false;
}

bool GridManager::CanUseABooster() const {
  if (!_gameModel) return false;
  board_rules::BoosterState state;
  state.storedLevel = _gameModel->Level();
  state.coins = _gameModel->TotalMoney();
  state.used = {Pref(boosters::kUseHammer) == 1, Pref(boosters::kUseShuffle) == 1, Pref(boosters::kUseThunder) == 1};
  state.boosterPrice = _boosterPrice;
  state.lightningPrice = _thunderPrice;
  state.hammerWouldSplit = CheckHammerBooster();
  return board_rules::CanUseABooster(state);
}

void GridManager::ControlPriceImages() {
  const int balance = _gameModel->TotalMoney();
  for (int i = 0; i < boosters::kBoosterCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= _availableImages.size()) break;
    engine::Image* tag = _availableImages[index].get();
    if (!tag) continue;
    const bool affordable = balance >= (i == kLightning ? _thunderPrice : _boosterPrice);
    const auto& sprites = affordable ? _availableButtonPriceList : _unavailableButtonPriceList;
    if (index < sprites.size()) tag->sprite = sprites[index];
  }
}

std::string GridManager::WhyBoosterRefused(int booster) const {
  if (booster < 0 || booster >= boosters::kBoosterCount || !_gameModel) return {};
  const int price = booster == kLightning ? _thunderPrice : _boosterPrice;
  if (_gameModel->TotalMoney() < price) return boosters::kNotEnoughCoins;
  return booster == kHammer ? "No piece to break up" : "";
}

void GridManager::ControlBoosterAvailability() {
  if (!_gameModel) return;
  const int balance = _gameModel->TotalMoney();
  SetPressable(_explodeBoosterButton, balance >= _thunderPrice || Pref(boosters::kUseThunder) != 1);
  if (balance < _boosterPrice) {
    SetPressable(_shuffleButton, Pref(boosters::kUseShuffle) != 1);
    SetPressable(_hammerBoosterButton, Pref(boosters::kUseHammer) != 1);
  } else {
    SetPressable(_shuffleButton, true);
    SetPressable(_hammerBoosterButton, CheckHammerBooster());
  }
  // The play-on offers look, and answer, like what they are: unaffordable or not.
  SetPressable(_extraMoveCountButton, balance >= _playOnPrice);
  SetPressable(_explodeLastRows, balance >= _playOnPrice);
  ControlPriceImages();
}
