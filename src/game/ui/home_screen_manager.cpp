/*
 * Runs the home screen as a cycle: fill the bar, pop the Play button in, then on a press start the
 * level, close the panel and put bar and button back to zero for the next opening. The end of the
 * fill is what brings the button in, except at a start on level 1, which skips the bar. Opening
 * does not write the level numbers, so UpdateLevelTexts has to be called beforehand.
 */
#include "game/ui/home_screen_manager.h"

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/grid_manager.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/ui/abbrevation_utility.h"
#include "game/ui/bind_click.h"
#include "game/ui/set_text.h"

namespace {

using zu::tarn::framework::extensions::SetShown;

constexpr int kTutorialDoneFrom = 2;  // 0 and 1 only before the first level's tutorial is played

}  // namespace

void HomeScreenManager::Inject(std::shared_ptr<zu::tarn::game::GameModel> gameModel) {
  _gameModel = std::move(gameModel);
}

void HomeScreenManager::Start() {
  if (_openAtStart && _gameModel && _gameModel->Tutorial() >= kTutorialDoneFrom) {
    UpdateLevelTexts(_gameModel->Level());
    if (_gameModel->Level() == 1) {
      // The first level is on the board already: no progress to show.
      GetTotalCoinText();
      SetShown(HomeScreenPanel, true);
      ScaleButton(1);
    } else {
      OpenHomeScreen();
    }
  }
  BindClick(PlayButton, this, &HomeScreenManager::Play);
  // Closing the panel falls to this second handler when Play restarts the level through the grid.
  BindClick(PlayButton, this, &HomeScreenManager::ResetHomeScreen);
}

void HomeScreenManager::Play() {
  const bool rebuild = _rebuildOnPlay;
  // Cleared at once, so one opening from a level forces one rebuild and a later Play on level 1
  // just hides the panel again.
  _rebuildOnPlay = false;
  if (!rebuild && _gameModel && _gameModel->Level() == 1) {
    // Level 1 was built when the board started.
    SetShown(HomeScreenPanel, false);
    return;
  }
  if (GridManager* grid = _gridManager.get()) grid->RestartLevel();
}

void HomeScreenManager::OpenHomeScreen() {
  GetTotalCoinText();
  SetShown(HomeScreenPanel, true);
  FillStick();
}

void HomeScreenManager::OpenFromLevel() {
  _rebuildOnPlay = true;
  if (_gameModel) UpdateLevelTexts(_gameModel->Level());
  ResetFillStick();
  if (engine::Button* play = PlayButton.get()) play->gameObject().SetLocalScale({0, 0, 0});
  OpenHomeScreen();
}

// On level 7 five slots read 6, 7, 8, 9 and 10; on level 1 slots 1 to 4 read 1 to 4. Whether this
// is the first level comes from the model, not from the argument.
void HomeScreenManager::UpdateLevelTexts(int level) {
  const bool firstLevel = _gameModel && _gameModel->Level() == 1;
  SetText(LevelText, "Level " + std::to_string(level));
  SetShown(FirstLevelObject, !firstLevel);
  // On level 1 there is no previous level: slot 0 keeps what it showed.
  for (std::size_t i = firstLevel ? 1 : 0; i < LevelTexts.size(); ++i)
    SetText(LevelTexts[i], std::to_string(level + static_cast<int>(i) - 1));
}

void HomeScreenManager::GetTotalCoinText() {
  if (_gameModel)
    SetText(TotalCoinText,
            zu::tarn::game::AbbrevationUtility::AbbreviateNumber(static_cast<float>(_gameModel->TotalMoney())));
}

// Starts from the bar's present fill, so a bar left full would spend the whole second without
// moving; ResetFillStick puts it back to 0.
void HomeScreenManager::FillStick() {
  engine::Image* bar = FillStickImage.get();
  if (!bar) return;
  const engine::Handle<engine::Image> target(bar);
  // The callbacks hold handles and check them, since the image or this component may be gone
  // before the tween ends.
  const engine::Handle<HomeScreenManager> self(this);
  _fillTween = engine::tween::To(
                   *bar, [target] { return target ? target->fillAmount : 0.f; },
                   [target](float value) {
                     if (engine::Image* image = target.get()) image->fillAmount = value;
                   },
                   1.f, kFillSeconds)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([self] {
                     if (HomeScreenManager* home = self.get()) home->ScaleButton(1);
                   });
}

void HomeScreenManager::CloseHomeScreen() { SetShown(HomeScreenPanel, false); }

void HomeScreenManager::ResetFillStick() {
  _fillTween.Kill();
  if (engine::Image* bar = FillStickImage.get()) bar->fillAmount = 0;
}

void HomeScreenManager::ScaleButton(float scale) {
  if (engine::Button* play = PlayButton.get())
    engine::tween::Scale(play->gameObject(), scale, kScaleSeconds).SetEase(engine::Ease::OutBack);
}

void HomeScreenManager::ResetHomeScreen() {
  CloseHomeScreen();
  ResetFillStick();
  ScaleButton(0);
}
