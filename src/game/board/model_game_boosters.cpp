// The boosters and the play-on offers in the board model's game, as the
// scene's buttons play them: the same refusals, the same charges and free
// first uses, the same draws from the game's generator and the same steps on
// the turn's timeline. Only what a booster shows is left out: the hammer's
// camera shake and the particles of the items the lightning and the row
// clearing take away are the visual effects' draws, not the game's.
#include <algorithm>

#include "game/board/model_game.h"
#include "game/boosters/booster_keys.h"
#include "game/framework/extensions/list_extensions.h"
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
  return std::any_of(list_.begin(), list_.end(),
                     [this](int id) { return pieces_[static_cast<std::size_t>(id)].items.size() > 1; });
}

void ModelGame::PayForBooster(int booster) {
  bool& used = setup_.boosterUsed[static_cast<std::size_t>(booster)];
  if (!used) {
    used = true;
    return;
  }
  coins_ -= booster == kLightning ? setup_.lightningPrice : setup_.boosterPrice;
}

void ModelGame::SplitIntoSingles(int id) {
  const std::vector<Item> items = pieces_[static_cast<std::size_t>(id)].items;
  RemoveFromList(id);
  // Listed with the next clear, as the scene's split pieces are.
  for (const Item& it : items) {
    Piece single;
    single.originColumn = it.column;
    single.originRow = it.row;
    single.startCount = 1;
    Item alone = it;
    alone.localX = 0;
    alone.localY = 0;
    single.items.push_back(alone);
    const int sid = static_cast<int>(pieces_.size());
    pieces_.push_back(std::move(single));
    newPieces_.push_back(sid);
    if (alone.registered && alone.column >= 0 && alone.row >= 0 && alone.column < width_ && alone.row < height_ + 2)
      cells_[static_cast<std::size_t>(alone.column * (height_ + 2) + alone.row)] = {sid, 0};
  }
  Changed();
}

bool ModelGame::Hammer() {
  if (!BoosterPressable(kHammer) || (!NextUseIsFree(kHammer) && coins_ < setup_.boosterPrice)) return false;
  PayForBooster(kHammer);
  frame_ += 1;  // the press
  const std::vector<int> copy = list_;
  for (const int id : copy)
    if (pieces_[static_cast<std::size_t>(id)].items.size() > 1) SplitIntoSingles(id);
  // The pass after the split waits the hammer's gap before the next one.
  hammerUse_ = true;
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

bool ModelGame::Shuffle() {
  if (!BoosterPressable(kShuffle) || (!NextUseIsFree(kShuffle) && coins_ < setup_.boosterPrice)) return false;
  PayForBooster(kShuffle);
  frame_ += 1;  // the press
  // Only colours move; fuze pieces keep theirs.
  std::vector<Item*> items;
  std::vector<int> colours;
  for (const int id : list_) {
    Piece& p = pieces_[static_cast<std::size_t>(id)];
    if (p.fuze) continue;
    for (Item& it : p.items) {
      items.push_back(&it);
      colours.push_back(it.colour);
    }
  }
  zu::tarn::framework::extensions::ListExtensions::ShuffleWith(colours, random_);
  for (std::size_t k = 0; k < items.size(); ++k) items[k]->colour = colours[k];
  Changed();
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

bool ModelGame::Lightning(int colour) {
  // The colour choice shows the goal colours that are on the board.
  const auto holds = [this, colour](int id) {
    const Piece& p = pieces_[static_cast<std::size_t>(id)];
    return std::any_of(p.items.begin(), p.items.end(), [colour](const Item& it) { return it.colour == colour; });
  };
  if (!BoosterPressable(kLightning) || colour < 0 || colour >= zu::tarn::game::kGoalColorCount ||
      std::none_of(list_.begin(), list_.end(), holds))
    return false;
  // A failed purchase leaves the choice open: nothing happens.
  if (!NextUseIsFree(kLightning) && coins_ < setup_.lightningPrice) return false;
  PayForBooster(kLightning);
  frame_ += 1;  // the colour's press
  // Every item of the colour, credited like a match; a piece that lost some
  // splits with the clear that follows.
  const std::vector<int> copy = list_;
  for (const int id : copy)
    for (int k = static_cast<int>(pieces_[static_cast<std::size_t>(id)].items.size()) - 1; k >= 0; --k)
      if (pieces_[static_cast<std::size_t>(id)].items[static_cast<std::size_t>(k)].colour == colour) {
        Credit(colour, 1);
        RemoveItem(id, k);
      }
  Schedule(kLightningClearDelay, {.step = Step::ClearAndSplit});
  Schedule(kLightningPassDelay, {.step = Step::NextPass});
  RunUntilQuiet();
  return true;
}

bool ModelGame::ExtraMoves() {
  if (outcome_ != Outcome::MovesOut || coins_ < setup_.playOnPrice) return false;
  coins_ -= setup_.playOnPrice;
  levelEnd_ = false;
  outcome_ = Outcome::Playing;
  frame_ += 1;  // the press
  SetMoves(moves_ + setup_.extraMoves);
  RunUntilQuiet();
  return true;
}

bool ModelGame::ClearUpperRows() {
  if (outcome_ != Outcome::BoardFull || coins_ < setup_.playOnPrice) return false;
  coins_ -= setup_.playOnPrice;
  levelEnd_ = false;
  outcome_ = Outcome::Playing;
  frame_ += 1;  // the press
  // From the top down, every item above the kept rows; nothing is credited.
  // The top row of the cells, past the entry rows, never holds one.
  const int rows = height_ + 2;
  for (int r = height_; r > std::max(setup_.topKeptRow, -1); --r)
    for (int c = 0; c < width_; ++c) {
      const auto [piece, item] = cells_[static_cast<std::size_t>(c * rows + r)];
      if (piece >= 0) RemoveItem(piece, item);
    }
  Schedule(kRowClearPassDelay, {.step = Step::NextPass});
  RunUntilQuiet();
  return true;
}

}  // namespace board_rules
