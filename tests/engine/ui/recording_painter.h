/*
 * Keeps a list of drawing requests in the order they arrive, without producing any pixels, so a
 * test can check order, place, colour and fill afterwards. Clearing the screen leaves no entry.
 * The list grows across draws, so a test that draws again empties it first.
 */
#pragma once
// A painter that writes down what it is asked to draw.
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace ui_test {

struct DrawCall {
  std::string kind;  // "sprite", "filled", "rect", "text"
  engine::Rect rect;
  engine::Color color;
  float fill = 1;
  std::string text;
  float textSize = 0;
};

class RecordingPainter : public engine::Painter {
 public:
  std::vector<DrawCall> calls;

  void Clear(engine::Color) override {}
  void DrawSprite(const engine::Sprite&, engine::Rect rect, float, engine::Color tint) override {
    calls.push_back({"sprite", rect, tint, 1, "", 0});
  }
  void DrawSpriteFilled(const engine::Sprite&, engine::Rect rect, float fill, engine::Color tint) override {
    calls.push_back({"filled", rect, tint, fill, "", 0});
  }
  void FillRect(engine::Rect rect, engine::Color color) override { calls.push_back({"rect", rect, color, 1, "", 0}); }
  void DrawText(const std::string& utf8, engine::Rect rect, const engine::TextStyle& style) override {
    calls.push_back({"text", rect, style.color, 1, utf8, style.size});
  }
  engine::Vec2 MeasureText(const std::string& utf8, const engine::TextStyle& style) override {
    // Width is half the font size per byte, so size 20 gives 10 pixels for each ASCII character.
    return {static_cast<float>(utf8.size()) * style.size * 0.5f, style.size};
  }
};

}  // namespace ui_test
