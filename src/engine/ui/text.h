#pragma once
// A one-line text drawn inside its element's rect, vertically centred.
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

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
