/*
 * Keeps the booster and play-on buttons in step with the coin balance and the first-use
 * preferences, both read afresh on each call. AnswerRefusals gives each button a callback, and a
 * booster's callback asks WhyBoosterRefused only when it runs, so the answer fits the balance of
 * that moment. Charge is the one place here that takes coins.
 */
#include "game/boosters/booster_bar.h"

#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/ui/press_answer.h"
#include "game/ui/ui_manager.h"

namespace {

void SetPressable(const engine::Handle<engine::Button>& button, bool pressable) {
  if (engine::Button* b = button.get()) b->interactable = pressable;
}

}  // namespace

bool BoosterBar::Charge(int price) {
  zu::tarn::game::GameModel& game = board_.gameModel();
  const int balance = game.TotalMoney();
  // A balance equal to the price is enough and leaves 0.
  if (balance < price) return false;
  game.SetTotalMoney(balance - price);
  if (UIManager* ui = board_._uiManager.get()) ui->UpdateTotalMoneyText();
  return true;
}

std::string BoosterBar::WhyBoosterRefused(int booster) const {
  if (booster < 0 || booster >= boosters::kBoosterCount) return {};
  const int price = booster == boosters::kLightning ? board_._thunderPrice : board_._boosterPrice;
  // The price comes first: the hammer's lack of a piece matters only once the coins suffice, as in
  // ControlBoosterAvailability.
  if (board_.gameModel().TotalMoney() < price) return boosters::kNotEnoughCoins;
  return booster == boosters::kHammer ? "No piece to break up" : "";
}

void BoosterBar::AnswerRefusals() {
  // The order must follow kHammer, kShuffle, kLightning, because the position is passed on as the
  // booster's index.
  const engine::Handle<engine::Button>* boosterButtons[] = {&board_._hammerBoosterButton, &board_._shuffleButton,
                                                            &board_._explodeBoosterButton};
  for (int i = 0; i < boosters::kBoosterCount; ++i) {
    engine::Button* button = boosterButtons[i]->get();
    if (!button) continue;
    // The callback holds a handle, not a reference, so it gives an empty reason once the board is
    // gone.
    AnswerPresses(*button).reason = [board = engine::Handle<GridManager>(&board_), i] {
      const GridManager* g = board.get();
      return g ? g->boosterBar().WhyBoosterRefused(i) : std::string();
    };
  }
  for (engine::Button* offer : {board_._extraMoveCountButton.get(), board_._explodeLastRows.get()})
    if (offer) AnswerPresses(*offer).reason = [] { return std::string(boosters::kNotEnoughCoins); };
}

void BoosterBar::ControlBoosterAvailability() {
  const zu::tarn::game::GameModel& game = board_.gameModel();
  const engine::Preferences& prefs = *board_.services().prefs;
  const auto used = [&prefs](const char* key) { return prefs.GetInt(key) == 1; };
  const int balance = game.TotalMoney();
  SetPressable(board_._explodeBoosterButton, balance >= board_._thunderPrice || !used(boosters::kUseThunder));
  if (balance < board_._boosterPrice) {
    // Short of coins, only a free first use keeps a button pressable, and the hammer's is then
    // offered without looking at the pieces. From the exact price up, the hammer needs a piece to
    // split, even for a free use.
    SetPressable(board_._shuffleButton, !used(boosters::kUseShuffle));
    SetPressable(board_._hammerBoosterButton, !used(boosters::kUseHammer));
  } else {
    SetPressable(board_._shuffleButton, true);
    SetPressable(board_._hammerBoosterButton, board_.CheckHammerBooster());
  }
  // The play-on offers look, and answer, like what they are: unaffordable or not.
  SetPressable(board_._extraMoveCountButton, balance >= board_._playOnPrice);
  SetPressable(board_._explodeLastRows, balance >= board_._playOnPrice);
  board_.ControlPriceImages();
}
