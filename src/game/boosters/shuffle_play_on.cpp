// The shuffle booster, which redistributes the colours of the board's items
// in place, and the two play-on offers of the fail panels: clearing the rows
// above the sixth after a full board, and ten extra moves.
#include "engine/prefs/preferences.h"
#include "engine/services/analytics.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/list_extensions.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/turn/turn_driver.h"
#include "game/ui/press_answer.h"
#include "game/ui/ui_manager.h"

void GridManager::ShuffleBooster() {
  if (!touchEnabled()) {
    RefusePress(_shuffleButton.get(), "");
    return;
  }
  board_rules::ModelGame* model = _turns->Ask();
  const bool free = model && model->NextUseIsFree(boosters::kShuffle);
  SetTouch(false);
  if (!_turns->Play(model && model->Shuffle())) {
    SetTouch(true);
    RefusePress(_shuffleButton.get(), boosters::kNotEnoughCoins);
    return;
  }
  if (free) services().prefs->SetInt(boosters::kUseShuffle, 1);
  services().analytics->DesignEvent(zu::tarn::game::LevelEventId("Click:Booster:Shuffle:", _gameModel->Level()));
  zu::tarn::framework::extensions::SetShown(_interactionBlockerPanel, false);
  zu::tarn::framework::extensions::SetShownAt(_boosterTutorialPanelList, boosters::kShuffle, false);
  if (engine::Button* hammer = _hammerBoosterButton.get()) hammer->SetEnabled(true);
}

void GridManager::ExplodeRows() {
  if (LevelBuilding()) {
    RefusePress(_explodeLastRows.get(), "");
    return;
  }
  // The model takes the price, reopens the level and clears the rows; the
  // pass that follows lets what stood on them fall.
  board_rules::ModelGame* model = _turns->Ask();
  if (!_turns->Play(model && model->ClearUpperRows())) {
    RefusePress(_explodeLastRows.get(), boosters::kNotEnoughCoins);
    return;
  }
}

void GridManager::SetExtraMoveCount() {
  if (LevelBuilding()) {
    RefusePress(_extraMoveCountButton.get(), "");
    return;
  }
  board_rules::ModelGame* model = _turns->Ask();
  if (!_turns->Play(model && model->ExtraMoves())) RefusePress(_extraMoveCountButton.get(), boosters::kNotEnoughCoins);
}
