#pragma once
// The game screen on a wide window: the board in the middle, as tall as the
// window allows; the top bar and the goal row in a column at its left, the
// bottom row (booster bar, settings button and what stands over them) in a
// column at its right. Each column element keeps its portrait shape, scaled
// down when the sides are narrow. On a tall screen every element is put back
// where the portrait layout placed it. Refitted on every change of the
// screen's size, before the board is fitted again to the room it leaves.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/ui/screen_fit.h"

// Where the columns go on a landscape screen whose ad banner is
// `bannerHeight` pixels tall, in the canvas's reference pixels.
struct ColumnPlacement {
  float scale = 1;   // of each column element, about its pivot
  float offset = 0;  // of a column's centre from the screen's middle
};

inline constexpr float kColumnWidth = 1020;  // the top bar's and the bottom row's width
inline constexpr float kLeastColumnScale = 0.7f;
ColumnPlacement LandscapeColumns(engine::Vec2 screen, float bannerHeight);

class SideColumns : public ScreenFit {
 public:
  enum class Side { Left, Right };
  // `element` was placed for portrait, centred on the screen's middle line.
  void Add(engine::GameObject& element, Side side);
  // `band` is sized to the ad banner's band along the bottom, which the board
  // keeps clear of, now and on every later fit.
  void SetBannerBand(engine::GameObject& band);

 protected:
  // Before the board is fitted again (BoardRefit) to the room the columns leave.
  int UpdateOrder() const override { return -1; }
  void Fit(engine::Vec2 screen) override;

 private:
  struct Entry {
    engine::Handle<engine::GameObject> element;
    Side side;
    engine::Vec2 portraitPosition;
    engine::Vec3 portraitScale;
  };
  void Place(const Entry& entry) const;
  void SizeBand() const;

  std::vector<Entry> entries_;
  engine::Handle<engine::GameObject> band_;
  engine::Vec2 screen_{};  // of the last fit; none yet while zero
  float banner_ = 0;       // the banner's height in pixels then
  bool landscape_ = false;
  ColumnPlacement placement_{};
};

// An invisible band "BannerBand" along `canvas`'s bottom edge, as tall as the
// ad banner, marked for the board to keep clear of.
engine::GameObject& AddBannerBand(engine::GameObject& canvas, SideColumns& columns);
