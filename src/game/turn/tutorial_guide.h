#pragma once
// Shows the first level's tutorial on the board: everything is dimmed but the
// piece to move and the column it should go to (or the fuze piece to tap),
// and a hand plays the gesture over it: a slide from the piece to its column,
// or taps on the fuze. It reads what to show from the board every frame and
// changes nothing of it. It draws on an interface layer under the rest of the
// interface (plain rectangles in whole pixels, so the shades meet without
// seams), draws from no generator and moves on the frame loop's unscaled
// clock.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class GridManager;

class TutorialGuide : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 2.0f;  // one slide of the hand, from appearing to gone
  static constexpr float kTapSeconds = 0.9f;

  engine::Handle<GridManager> _gridManager;
  engine::Handle<engine::GameObject> layer;  // fills the screen

  // The dimmed rectangles drawn this frame, in screen pixels.
  const std::vector<engine::Rect>& dimmed() const { return dimmed_; }
  bool handShown() const;

 protected:
  void Update() override;

 private:
  void Build();
  void Dim(const std::vector<engine::Rect>& lit, engine::Vec2 screen, float scale);
  void PlaceHand(engine::Vec2 from, engine::Vec2 to, bool tap, float cell, float scale);
  void Hide();

  engine::Handle<engine::GameObject> shadeRoot_;
  std::vector<engine::Handle<engine::GameObject>> shades_;
  std::vector<engine::Rect> dimmed_;
  engine::Handle<engine::GameObject> hand_, ring_;
  double clock_ = 0;
  int shownStep_ = 0;
};
