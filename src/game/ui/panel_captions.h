#pragma once
// The words the fail panels and the booster bar show: the board-full panel's
// title and message, the play-on offers' captions and the price tags.
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Text;
}

// The offers' prices and the moves one adds, as the board hands them.
struct OfferPrices {
  int booster = 0, lightning = 0, playOn = 0, extraMoves = 0;
};

class PanelCaptions {
 public:
  // Scene settings.
  engine::Handle<engine::Text> _boardFullTitleText, _boardFullMessageText, _extraMoveCountLabel, _explodeLastRowsLabel;
  std::vector<engine::Handle<engine::Text>> _boosterPriceTexts;  // hammer, shuffle, lightning

  // `locked` says that no piece could move rather than that the top row filled.
  void ShowBoardFull(bool locked) const;
  // The offers' captions and the booster bar's price tags.
  void ShowPrices(const OfferPrices& prices) const;
};
