// The boosters and the play-on offers in the board model's game, as the
// scene's buttons play them: the same refusals, the same charges and free
// first uses, the same draws from the game's generator and the same steps on
// the turn's timeline.
#include <algorithm>

#include "game/board/model_game.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/cyclic_shuffle.h"
#include "game/turn/turn_rules.h"

namespace board_rules {
namespace {

using namespace turn_timing;
using boosters::kHammer;
using boosters::kLightning;
using boosters::kShuffle;

constexpr int kLightningTutorialLevel = 4;
constexpr int kShuffleTutorialLevel = 3;

}  // namespace

bool ModelGame::NextUseIsFree(int booster) const {
  return booster >= 0 && booster < boosters::kBoosterCount && !setup_.boosterUsed[static_cast<std::size_t>(booster)];
}

bool ModelGame::BoosterPressable(int booster) const {
  // Touch is off once the level has ended, and a fail panel covers the bar.
  if (levelEnd_ || setup_.storedLevel < boosters::UnlockLevel(booster)) return false;
  // A later booster's first-use tutorial switches the earlier ones off until
  // that booster is used.
  const int level = setup_.storedLevel;
  const bool lightningTaught = level == kLightningTutorialLevel && NextUseIsFree(kLightning);
  if (booster == kHammer && ((level == kShuffleTutorialLevel && NextUseIsFree(kShuffle)) || lightningTaught))
    return false;
  if (booster == kShuffle && lightningTaught) return false;
  const bool free = NextUseIsFree(booster);
  if (booster == kLightning) return free || coins_ >= setup_.lightningPrice;
  if (booster == kShuffle) return free || coins_ >= setup_.boosterPrice;
  // The hammer the player can pay for answers only while it would split a
  // piece; a free one answers always.
  if (coins_ < setup_.boosterPrice) return free;
  return std::any_of(list_.begin(), list_.end(), [this](PieceId id) { return pieces_[id].items.size() > 1; });
}

void ModelGame::PayForBooster(int booster) {
  bool& used = setup_.boosterUsed[static_cast<std::size_t>(booster)];
  if (!used) {
    used = true;
    return;
  }
  coins_ -= booster == kLightning ? setup_.lightningPrice : setup_.boosterPrice;
  Emit(TurnEventKind::CoinsChanged).value = coins_;
}

bool ModelGame::Hammer() {
  if (!BoosterPressable(kHammer) || (!NextUseIsFree(kHammer) && coins_ < setup_.boosterPrice)) return false;
  BeginMove();  // the press
  PayForBooster(kHammer);
  const std::vector<PieceId> copy = list_;
  for (const PieceId id : copy)
    if (pieces_[id].items.size() > 1) SplitIntoSingles(id);
  // The pass after the split waits the hammer's gap before the next one.
  hammerUse_ = true;
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

bool ModelGame::Shuffle() {
  if (!BoosterPressable(kShuffle) || (!NextUseIsFree(kShuffle) && coins_ < setup_.boosterPrice)) return false;
  BeginMove();  // the press
  PayForBooster(kShuffle);
  // Only colours move; fuze pieces keep theirs.
  std::vector<ItemId> items;
  std::vector<int> colours;
  for (const PieceId id : list_) {
    const Piece& p = pieces_[id];
    if (p.fuze) continue;
    for (const ItemId item : p.items) {
      items.push_back(item);
      colours.push_back(items_[item].colour);
    }
  }
  zu::tarn::framework::extensions::CyclicShuffle(colours, random_);
  for (std::size_t k = 0; k < items.size(); ++k) {
    items_[items[k]].colour = colours[k];
    TurnEvent& recoloured = Emit(TurnEventKind::Recoloured);
    recoloured.item = items[k];
    recoloured.colour = colours[k];
  }
  Changed();
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

bool ModelGame::Lightning(int colour) {
  // The colour choice shows the goal colours that are on the board.
  const auto holds = [this, colour](PieceId id) {
    const auto& items = pieces_[id].items;
    return std::any_of(items.begin(), items.end(), [this, colour](ItemId it) { return items_[it].colour == colour; });
  };
  if (!BoosterPressable(kLightning) || colour < 0 || colour >= zu::tarn::game::kGoalColorCount ||
      std::none_of(list_.begin(), list_.end(), holds))
    return false;
  // A failed purchase leaves the choice open: nothing happens.
  if (!NextUseIsFree(kLightning) && coins_ < setup_.lightningPrice) return false;
  BeginMove();  // the colour's press
  PayForBooster(kLightning);
  // Every item of the colour, credited like a match; a piece that lost some
  // splits with the clear that follows.
  const std::vector<PieceId> copy = list_;
  for (const PieceId id : copy) {
    if (!Alive(id)) continue;
    const std::vector<ItemId> items = pieces_[id].items;
    for (const ItemId item : items) {
      const Item it = items_[item];
      if (it.colour != colour) continue;
      EmitItem(TurnEventKind::Struck, item).value = 1;
      Credit(colour, 1);
      RemoveItem(item);
    }
  }
  Schedule(kLightningClearDelay, Step::ClearAndSplit);
  Schedule(kLightningPassDelay, Step::NextPass);
  RunUntilQuiet();
  return true;
}

void ModelGame::Reopen() {
  levelEnd_ = false;
  outcome_ = Outcome::Playing;
  Emit(TurnEventKind::LevelReopened);
}

bool ModelGame::ExtraMoves() {
  if (outcome_ != Outcome::MovesOut || coins_ < setup_.playOnPrice) return false;
  BeginMove();  // the press
  coins_ -= setup_.playOnPrice;
  Emit(TurnEventKind::CoinsChanged).value = coins_;
  Reopen();
  SetMoves(moves_ + setup_.extraMoves);
  Emit(TurnEventKind::TouchBack);
  RunUntilQuiet();
  return true;
}

bool ModelGame::ClearUpperRows() {
  if (outcome_ != Outcome::BoardFull || coins_ < setup_.playOnPrice) return false;
  BeginMove();  // the press
  coins_ -= setup_.playOnPrice;
  Emit(TurnEventKind::CoinsChanged).value = coins_;
  Reopen();
  // From the top down, every item above the kept rows; nothing is credited.
  // The top row of the cells, past the entry rows, never holds one.
  const int rows = height_ + 2;
  for (int r = height_; r > std::max(setup_.topKeptRow, -1); --r)
    for (int c = 0; c < width_; ++c) {
      const ItemId item = cells_[static_cast<std::size_t>(c * rows + r)];
      if (!item.valid()) continue;
      EmitItem(TurnEventKind::Struck, item);
      RemoveItem(item);
    }
  // Input comes back with the end of the pass that follows.
  Schedule(kRowClearPassDelay, Step::NextPass);
  RunUntilQuiet();
  return true;
}

}  // namespace board_rules
