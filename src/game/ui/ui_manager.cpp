/*
 * Shows a level's moves, goals and coins and the panels that end it, and writes coin totals to the
 * game model on the way. SetGoals starts the counts; credits then arrive through UpdateGoalText,
 * which ends in ShowBalance and ShowGoal, or directly through those two as absolute values.
 * ShowWin and ShowMovesOut switch touch off and bring up their panels, the win's after a delay.
 * NextLevel reports the result, raises the stored level and hands over to the home screen. Without
 * a game model the balance and level steps are skipped.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/services/analytics.h"
#include "engine/touch/touch_input.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/shown.h"
#include "game/state/game_model.h"
#include "game/state/level_names.h"
#include "game/turn/turn_rules.h"
#include "game/ui/abbrevation_utility.h"
#include "game/ui/coin_flights.h"
#include "game/ui/haptic_manager.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/play_feedback.h"
#include "game/ui/set_text.h"
#include "game/ui/sound_manager.h"
#include "game/ui/success_reward.h"

namespace {

using zu::tarn::framework::extensions::SetShown;

using zu::tarn::game::LevelEventId;

constexpr float kCheckGoalDelay = 0.3f;
constexpr float kSuccessDelay = 2.f;

}  // namespace

// One flag per goal colour, telling whether its goal-met sound has already been scheduled in this
// level.
UIManager::UIManager() : _checkSoundList(zu::tarn::game::kGoalColorCount, false) {}

void UIManager::Inject(std::shared_ptr<zu::tarn::game::GameModel> gameModel) { _gameModel = std::move(gameModel); }

void UIManager::Inject(std::shared_ptr<HapticManager> hapticManager) { _hapticManager = std::move(hapticManager); }

void UIManager::Start() {
  // The lookup finds the scene's controller (or makes one), so it exists
  // before the first request.
  zu::tarn::plugins::googleads::TarnGoogleAdsController::Instance(gameObject().world());
}

void UIManager::SetMoveCounter(int value) {
  _moveCounter = value;
  UpdateMoveCounterText(value);
}

void UIManager::UpdateLevelText(int level) { SetText(LevelText, std::to_string(level)); }

// Leaves one counter per goal text, whatever the length of the input: targets {5} with three texts
// give 5, 0, 0. The range checks in the other goal methods rely on that length.
void UIManager::SetGoals(const std::vector<int>& goalCounters) {
  _goalCounters.clear();
  _levelCoins = 0;  // a new level's count
  for (std::size_t i = 0; i < GoalTexts.size(); ++i) {
    // Level files hold one target per slot; a missing one counts as no goal.
    const int goal = i < goalCounters.size() ? goalCounters[i] : 0;
    _goalCounters.push_back(goal);
    // There may be fewer images than texts; a slot without one gets a null handle.
    const engine::Handle<engine::Image> image = i < GoalImages.size() ? GoalImages[i] : nullptr;
    if (goal != 0) {
      SetShown(image, true);
      SetText(GoalTexts[i], std::to_string(goal));
    } else {
      SetShown(image, false);
    }
  }
}

void UIManager::SetMoveCount(int moveCount) { SetMoveCounter(moveCount); }

// Undoes two things ShowGoal does when a goal is met: hiding its text and marking its sound as
// scheduled. The ticks are separate and are hidden by CloseCheckGoalImages, so a fresh display
// needs both calls.
void UIManager::ClearSoundList() {
  for (const auto& text : GoalTexts) SetShown(text, true);
  _checkSoundList.assign(zu::tarn::game::kGoalColorCount, false);
}

void UIManager::CloseCheckGoalImages() {
  for (const auto& tick : _checkGoalsImageList) SetShown(tick, false);
}

void UIManager::OpenBoardFullPanel(bool locked) {
  _captions.ShowBoardFull(locked);
  SetShown(_boardFullFailPanel, true);
}

void UIManager::CloseAllPanels() {
  SetShown(_boardFullFailPanel, false);
  SetShown(_moveCountFailPanel, false);
  SetShown(_successPanel, false);
}

void UIManager::UpdateGoalText(int goalIndex, int goalCount) {
  // A credit of `goalCount` to a goal colour, shown: the balance (which stays
  // at the top rather than wrapping round) and the goal's count. Whether the
  // level is won is the model's to say.
  if (_gameModel)
    ShowBalance(static_cast<int>(
        std::min<std::int64_t>(std::int64_t{_gameModel->TotalMoney()} + goalCount, zu::tarn::game::kMaxCoins)));
  // Checked after the balance is credited, so a colour without a slot still pays its coins. A
  // credit of 5 with 3 left adds 5 coins and brings the goal to 0.
  if (goalIndex < 0 || goalIndex >= static_cast<int>(_goalCounters.size())) {
    engine::Log::Warning("UIManager has no goal slot for colour " + std::to_string(goalIndex));
    return;
  }
  // An overshoot only counts as coins.
  ShowGoal(goalIndex, std::max(0, _goalCounters[static_cast<std::size_t>(goalIndex)] - goalCount));
}

// Takes the new total, not a difference. The model is read back after the write, so the level's
// coins grow by what it really kept: going from 100 to 130 adds 30, and a lower balance subtracts.
void UIManager::ShowBalance(int balance) {
  if (!_gameModel) return;
  const int before = _gameModel->TotalMoney();
  _gameModel->SetTotalMoney(balance);
  _levelCoins += _gameModel->TotalMoney() - before;
  UpdateTotalMoneyText();
}

// Takes the count still left, not a credit. May be called again for a goal already met: the tick
// and the hidden text stay as they are and the sound is not repeated.
void UIManager::ShowGoal(int colour, int left) {
  if (colour < 0 || colour >= static_cast<int>(_goalCounters.size())) return;
  const auto index = static_cast<std::size_t>(colour);
  _goalCounters[index] = left;
  if (left > 0) {
    SetText(GoalTexts[index], std::to_string(left));
    return;
  }
  if (index < _checkSoundList.size() && !_checkSoundList[index]) {
    engine::tween::DelayedCall(
        kCheckGoalDelay,
        [this] {
          if (auto* sound = _soundManager.get()) sound->PlaySound(SoundTypes::CheckGoal);
        },
        this);
    // Set when the sound is scheduled, not when it plays; otherwise a second credit within the 0.3
    // seconds would schedule it again.
    _checkSoundList[index] = true;
  }
  if (index < _checkGoalsImageList.size()) SetShown(_checkGoalsImageList[index], true);
  SetShown(GoalTexts[index], false);
  SetText(GoalTexts[index], "0");
  engine::Log::Info("GoalCounts: " + std::to_string(GetTotalGoal()));
}

void UIManager::ShowWin() {
  // The board clears itself at the same moment (GridManager's level end).
  engine::tween::DelayedCall(
      board_rules::turn_timing::kWonClearDelay,
      [this] {
        // The scene's sound player as it is now, not the one set in the scene.
        if (auto* sound = gameObject().world().FindFirstObjectOfType<SoundManager>())
          sound->PlaySound(SoundTypes::LevelEnd);
      },
      this);
  // The level's coins are read when this call runs, so credits made during the two seconds are
  // still part of the reward.
  engine::tween::DelayedCall(
      kSuccessDelay,
      [this] {
        PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::Success, SoundTypes::Success);
        SetShown(_successPanel, true);
        if (SuccessReward* reward = _successReward.get()) reward->Show(_levelCoins);
      },
      this);
  // Takes effect at once, while both calls above are still waiting, so touch is off before the
  // panel appears.
  if (auto* touch = _touchInput.get()) touch->SetEnabled(false);
}

void UIManager::UpdateMoveCounterText(int moveCounter) { SetText(MoveCounterText, std::to_string(moveCounter)); }

// Unlike a win, the panel, sound and haptic come at once with no delayed call.
void UIManager::ShowMovesOut() {
  PlayFeedback(_hapticManager.get(), _soundManager.get(), engine::HapticPreset::Failure, SoundTypes::Fail);
  const int level = _gameModel ? _gameModel->Level() : 0;
  // The event's value is the sum of what is left over all goals: counters 3, 0 and 4 send 7.
  // Without a model the level is reported as 0.
  services().analytics->DesignEvent(LevelEventId("Fail:Move:GoalLeft:", level), GetTotalGoal());
  SetShown(_moveCountFailPanel, true);
  if (auto* touch = _touchInput.get()) touch->SetEnabled(false);
  engine::Log::Info("GameFailed");
  SetText(MoveCounterText, "0");  // the stored count may be below zero
  zu::tarn::plugins::googleads::RequestInterstitial(gameObject().world());
}

void UIManager::UpdateTotalMoneyText() {
  if (!_gameModel) return;
  // Coins still flying from a clear are shown as they land.
  const CoinFlights* flights = _coinFlights.get();
  // A balance of 500 with 30 coins in flight shows 470. The floor at 0 covers a balance that has
  // dropped below the number still flying.
  const int shown = std::max(0, _gameModel->TotalMoney() - (flights ? flights->Pending() : 0));
  SetText(TotalCoinText, zu::tarn::game::AbbrevationUtility::AbbreviateNumber(static_cast<float>(shown)));
}

int UIManager::GetTotalGoal() const { return std::accumulate(_goalCounters.begin(), _goalCounters.end(), 0); }

// An index without a slot answers 0, the same as a goal already met, so callers cannot tell the
// two apart.
int UIManager::GetGoalsWithIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_goalCounters.size())) return 0;
  return _goalCounters[static_cast<std::size_t>(index)];
}

void UIManager::OpenThunderPanel() {
  if (SoundManager* sounds = _soundManager.get()) sounds->PlaySound(SoundTypes::PanelOpen);
  SetShown(ThunderPanelBg, true);
  SetShown(ThunderPanel, true);
}

void UIManager::CloseThunderPanel() {
  // Until the lightning's first use the colour choice cannot be closed.
  if (services().prefs->GetInt(boosters::kUseThunder) == 0) return;
  SetShown(ThunderPanelBg, false);
  SetShown(ThunderPanel, false);
}

// The level is read once before it is raised, so both events carry the level just won: after level
// 7 they report 7 and the model then holds 8.
void UIManager::NextLevel() {
  engine::Analytics& analytics = *services().analytics;
  if (_gameModel) {
    const int level = _gameModel->Level();
    analytics.DesignEvent(LevelEventId("Completed:MovesLeft:", level), _moveCounter);
    analytics.DesignEvent(LevelEventId("Completed:Currency:", level), _gameModel->TotalMoney());
    _gameModel->SetLevel(level + 1);
  }
  // The won board stays behind the home screen until Play builds the next level.
  HomeScreenManager* home = _homeScreenManager.get();
  // Must follow SetLevel, so that the home screen names the level to play next.
  if (home && _gameModel) home->UpdateLevelTexts(_gameModel->Level());
  // The win panel is put away before the home screen opens, with or without a game model.
  CloseAllPanels();
  if (home) home->OpenHomeScreen();
  zu::tarn::plugins::googleads::RequestInterstitial(gameObject().world());
}
