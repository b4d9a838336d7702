// The hammer breaks every piece on the board into single items, which then
// fall into the gaps and match; the lightning clears every item of a chosen
// colour, crediting each like a match.
#include <array>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/services/analytics.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/turn/turn_driver.h"
#include "game/ui/centred_row_layout.h"
#include "game/ui/play_feedback.h"
#include "game/ui/press_answer.h"
#include "game/ui/ui_manager.h"

namespace {

using zu::tarn::framework::extensions::SetShown;
using zu::tarn::framework::extensions::SetShownAt;

constexpr int kLightningLevel = 4;

void SendEvent(engine::Analytics& analytics, const char* prefix, int level) {
  analytics.DesignEvent(zu::tarn::game::LevelEventId(prefix, level));
}

}  // namespace

void GridManager::HammerBooster() {
  if (!touchEnabled()) {
    RefusePress(_hammerBoosterButton.get(), "");
    return;
  }
  // The first-use tutorial ends with any press that reaches the board.
  SetShown(_interactionBlockerPanel, false);
  SetShownAt(_boosterTutorialPanelList, boosters::kHammer, false);
  board_rules::ModelGame* model = _turns->Ask();
  const bool free = model && model->NextUseIsFree(boosters::kHammer);
  // Touch goes off for the turn before the board moves (a held piece drops).
  SetTouch(false);
  if (!_turns->Play(model && model->Hammer())) {
    SetTouch(true);
    RefusePress(_hammerBoosterButton.get(), boosters::kNotEnoughCoins);
    return;
  }
  if (free) services().prefs->SetInt(boosters::kUseHammer, 1);
  SendEvent(*services().analytics, "Click:Booster:Hammer:", _gameModel->Level());
  PlayFeedback(_hapticManager.get(), _soundManager.get(), std::nullopt, SoundTypes::Hammer);
  CameraShake();
}

void GridManager::ExplodeBooster() {
  // Neither the touch check nor the charge happens here: they wait for the
  // colour choice.
  std::vector<int> noted;
  for (int c = 0; c < zu::tarn::game::kGoalColorCount; ++c) {
    for (const auto& handle : _draggableItemContainers) {
      const DraggableItemContainer* container = handle.get();
      if (!container) continue;
      for (const auto& item : container->DraggableItems()) {
        if (item && item->ID == c) {
          engine::Log::Info("IndexCounter: " + std::to_string(c));
          noted.push_back(c);
          break;
        }
      }
    }
  }
  if (UIManager* ui = _uiManager.get()) ui->OpenThunderPanel();
  // The colours on the board now, and no others: a choice a refused colour
  // left open still shows the colours of then.
  for (const auto& handle : _thunderSelectionButtons)
    if (engine::Button* button = handle.get()) button->gameObject().SetActive(false);
  for (const int c : noted) {
    if (c >= static_cast<int>(_thunderSelectionButtons.size())) continue;
    if (engine::Button* button = _thunderSelectionButtons[static_cast<std::size_t>(c)].get())
      button->gameObject().SetActive(true);
  }
  // Laid out at once: a colour pressed in this frame and refused shakes back
  // to where it stood when pressed, and stays there.
  const engine::Button* first = _thunderSelectionButtons.empty() ? nullptr : _thunderSelectionButtons.front().get();
  if (engine::GameObject* row = first ? first->gameObject().parent() : nullptr)
    if (auto* layout = row->GetComponent<CentredRowLayout>()) layout->Arrange();
  if (_gameModel->Level() == kLightningLevel && services().prefs->GetInt(boosters::kUseThunder) == 0) {
    // The tutorial's hand moves on to the colours.
    SetShown(_thunderHandGesture1, false);
    SetShown(_thunderHandGesture2, true);
  }
}

void GridManager::FindExplodeItems(int index) { ExplodeItem(index); }

void GridManager::ExplodeItem(int index) {
  engine::Button* choice = index >= 0 && static_cast<std::size_t>(index) < _thunderSelectionButtons.size()
                               ? _thunderSelectionButtons[static_cast<std::size_t>(index)].get()
                               : nullptr;
  if (!touchEnabled()) {
    RefusePress(choice, "");
    return;
  }
  // A failed purchase leaves the choice open.
  board_rules::ModelGame* model = _turns->Ask();
  const bool free = model && model->NextUseIsFree(boosters::kLightning);
  SetTouch(false);
  if (!_turns->Play(model && model->Lightning(index))) {
    SetTouch(true);
    RefusePress(choice, boosters::kNotEnoughCoins);
    return;
  }
  if (free) services().prefs->SetInt(boosters::kUseThunder, 1);
  SendEvent(*services().analytics, "Click:Booster:Lightning:", _gameModel->Level());

  SetShown(_interactionBlockerPanel, false);
  SetShownAt(_boosterTutorialPanelList, boosters::kLightning, false);
  SetShown(_thunderHandGesture2, false);
  if (engine::Button* hammer = _hammerBoosterButton.get()) hammer->SetEnabled(true);
  if (engine::Button* shuffle = _shuffleButton.get()) shuffle->SetEnabled(true);
  UIManager* ui = _uiManager.get();
  if (ui) ui->CloseThunderPanel();
  for (const auto& handle : _thunderSelectionButtons)
    if (engine::Button* button = handle.get()) button->gameObject().SetActive(false);
}
