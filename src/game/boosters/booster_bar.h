#pragma once
// The booster bar's buttons as the balance and the first uses allow them:
// which can be pressed (every frame), why one cannot, and the price a bought
// use takes off the balance.
#include <string>

class GridManager;

class BoosterBar {
 public:
  explicit BoosterBar(GridManager& board) : board_(board) {}

  // Which booster buttons and play-on offers can be pressed, and the price
  // tags.
  void ControlBoosterAvailability();
  // A booster's button, or a play-on offer, that cannot be pressed says why.
  void AnswerRefusals();
  // Why the booster's button cannot be pressed now, in one line; empty when
  // there is nothing to say.
  std::string WhyBoosterRefused(int booster) const;
  // Takes the price off the balance and shows it; false, and nothing taken,
  // when the balance is short.
  bool Charge(int price);

 private:
  GridManager& board_;
};
