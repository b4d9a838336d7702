/*
 * Picks the next step of a turn from counters the caller owns and passes by reference, so their
 * values must be kept from one call to the next.
 */
#include "game/turn/turn_rules.h"

namespace board_rules {
namespace {

constexpr int kMostNearlyEmptyFeeds = 3;

}  // namespace

AfterPass NextAfterPass(bool& hammerUse, bool matched, int& passes, int& movesSinceFeed, int instantiateCount) {
  if (hammerUse) {
    hammerUse = false;
    passes += 1;
    return AfterPass::PassAfterGap;
  }
  if (matched) {
    passes += 1;
    return AfterPass::PassNow;
  }
  // A match or hammer split has already raised passes, so a quiet pass after one ends the turn
  // without counting a move.
  if (passes != 0) return AfterPass::EndTurn;
  passes = 1;
  movesSinceFeed += 1;
  return movesSinceFeed >= instantiateCount ? AfterPass::Feed : AfterPass::EndTurn;
}

FeedKind FeedAfterMove(float dragDistance, float fullness) {
  if (dragDistance < kMoveDistance) return FeedKind::None;
  // Fullness 10 gives Any, 10.5 and 25 give WidthClass, 26 gives Any.
  return fullness > kNearlyEmptyPercent && fullness <= kThinlyFilledPercent ? FeedKind::WidthClass : FeedKind::Any;
}

TurnEnd EndOfTurn(float fullness, bool& underTenPercentage, int& feeds) {
  // The flag stays set even if feeding lifts fullness above the limit: from 8 percent, three calls
  // feed and the fourth clears both and ends the turn.
  if (fullness <= kNearlyEmptyPercent) underTenPercentage = true;
  if (!underTenPercentage) return TurnEnd::Over;
  if (feeds == kMostNearlyEmptyFeeds) {
    underTenPercentage = false;
    feeds = 0;
    return TurnEnd::Over;
  }
  feeds += 1;
  return TurnEnd::FeedNearlyEmpty;
}

}  // namespace board_rules
