#pragma once
// Margins around the board inside the room the camera fit gives it, in cells,
// in the order top, right, bottom, left.

struct Padding {
  float top = 0, right = 0, bottom = 0, left = 0;
  Padding() = default;
  Padding(float top_, float right_, float bottom_, float left_)
      : top(top_), right(right_), bottom(bottom_), left(left_) {}
};
