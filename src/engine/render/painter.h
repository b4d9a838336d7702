#pragma once
// What a backend draws with. Everything is in screen pixels (origin top-left,
// y down); the render pass turns world and interface coordinates into these.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 32;  // pixel height of the font
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void Clear(Color color) = 0;
  // Draws a sprite filling `rect`, turned by `rotationDegrees` (counter-
  // clockwise on screen) around the rect's centre, tinted by `tint`.
  virtual void DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) = 0;
  // A horizontal fill from the left: only the left `fill` (0..1) of the sprite shows.
  virtual void DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) = 0;
  virtual void FillRect(Rect rect, Color color) = 0;
  // Text laid out on one line inside rect (vertically centred).
  virtual void DrawText(const std::string& utf8, Rect rect, const TextStyle& style) = 0;
  virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;
};

}  // namespace engine
