#pragma once
// A text drawn inside its element's rect, vertically centred: one line, or
// with `wrap` as many lines as its width needs.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"

namespace engine {

class Text : public Component {
 public:
  std::string text;
  float fontSize = 48;  // reference pixels
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  bool wrap = false;  // break at spaces into lines that fit the rect's width

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
