/*
 * Turns a lock flag and a set of prices into captions, each written through SetText, and keeps no
 * state between calls.
 */
#include "game/ui/panel_captions.h"

#include <string>

#include "engine/ui/text.h"
#include "game/ui/set_text.h"

void PanelCaptions::ShowBoardFull(bool locked) const {
  SetText(_boardFullTitleText, locked ? "Board Locked" : "Board Full");
  SetText(_boardFullMessageText, locked ? "No piece can move any more" : "A piece is stuck in the top row");
}

void PanelCaptions::ShowPrices(const OfferPrices& prices) const {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "+" + string in Release.
  std::string extraMoves = "+";
  extraMoves += std::to_string(prices.extraMoves);
  extraMoves += " Moves for ";
  extraMoves += std::to_string(prices.playOn);
  SetText(_extraMoveCountLabel, std::move(extraMoves));
  SetText(_explodeLastRowsLabel, "Clear Top Rows for " + std::to_string(prices.playOn));
  // In the order of the price texts: the first two share one price, the third has its own. The
  // loop stops at the shorter of the two lists, so extra texts keep their words.
  const int tags[] = {prices.booster, prices.booster, prices.lightning};
  for (std::size_t i = 0; i < _boosterPriceTexts.size() && i < std::size(tags); ++i)
    SetText(_boosterPriceTexts[i], std::to_string(tags[i]));
}
