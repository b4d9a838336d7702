#pragma once
// A turn after the release, as rules over its counters: what follows a pass,
// which piece a counted move feeds, and whether the turn ends or feeds a
// nearly empty board first. The board scene runs them on delayed calls with
// its animations and the model game on its own timeline, both to the same
// timings.
namespace board_rules {

namespace turn_timing {
inline constexpr float kFallStagger = 0.01f;      // between two falls of a pass
inline constexpr float kFallTail = 0.13f;         // added to the staggered falls
inline constexpr float kQuietPhase = 0.1f;        // the fall phase when nothing can fall
inline constexpr float kStepGap = 0.1f;           // fall phase -> after-fall step -> decision step
inline constexpr float kNextPassGap = 0.13f;      // feed, extra feed and hammer -> next pass
inline constexpr float kTapClearDelay = 0.4f;     // a fuze tap -> its clear
inline constexpr float kTapPassDelay = 0.45f;     // a fuze tap -> its pass
inline constexpr float kFuzeStepSeconds = 0.03f;  // between two items a blast takes
inline constexpr float kMovesOutDelay = 1.25f;    // the last move -> the moves-out check
inline constexpr float kLightningClearDelay = 0.1f;  // the lightning -> its clear and split
inline constexpr float kLightningPassDelay = 0.15f;  // the lightning -> its pass
inline constexpr float kRowClearPassDelay = 0.1f;    // the row clearing offer -> its pass
inline constexpr float kWonClearDelay = 0.75f;       // the won level -> its sound and the board's clear
}  // namespace turn_timing

// A drag this far (in cells) counts as a move; a piece this far above its
// landing row must fall.
inline constexpr float kMoveDistance = 1.0f;
inline constexpr float kMustFallDistance = 0.5f;
// Counted moves between two fed pieces.
inline constexpr int kInstantiateCount = 1;
// Fullness, in percent of the board's cells: a nearly empty board is fed at
// the end of a turn; a thinly filled one is fed a piece of a width class.
inline constexpr float kNearlyEmptyPercent = 10;
inline constexpr float kThinlyFilledPercent = 25;

enum class AfterPass {
  PassAfterGap,  // a hammer split: the next pass after the gap
  PassNow,       // something matched: the next pass at once
  Feed,          // the first quiet pass of a counted move
  EndTurn,
};
// What follows the clear of a pass. `passes` counts the passes since the
// release, `movesSinceFeed` the counted moves since the last fed piece.
AfterPass NextAfterPass(bool& hammerUse, bool matched, int& passes, int& movesSinceFeed, int instantiateCount);

enum class FeedKind { None, WidthClass, Any };
// The piece a move feeds: none for a drag too short to count, one of the
// next width class on a thinly filled board, else any.
FeedKind FeedAfterMove(float dragDistance, float fullness);

enum class TurnEnd { Over, FeedNearlyEmpty };
// At the end of the turn a nearly empty board is fed up to three times, each
// followed by a pass, before the player has it back; `feeds` counts them.
TurnEnd EndOfTurn(float fullness, bool& underTenPercentage, int& feeds);

}  // namespace board_rules
