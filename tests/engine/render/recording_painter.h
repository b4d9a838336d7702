/*
 * Takes the place of a real painter and appends one PaintCall per drawing call to a public list,
 * in call order, without producing pixels. A test hands it to drawing code and then inspects the
 * list, which keeps growing until the test clears it.
 */
#pragma once
// A painter that records every call, for tests of what gets drawn.
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace testing_render {

// Fields that do not apply to an operation keep their defaults. The colour is the tint, fill or
// text colour, depending on `op`.
struct PaintCall {
  std::string op;  // "clear", "sprite", "filled", "rect", "text"
  engine::Sprite sprite;
  engine::Rect rect;
  float rotation = 0;
  engine::Color color;
};

class RecordingPainter : public engine::Painter {
 public:
  std::vector<PaintCall> calls;

  // Returns copies and leaves out "filled" sprites.
  std::vector<PaintCall> Sprites() const {
    std::vector<PaintCall> out;
    for (const auto& c : calls)
      if (c.op == "sprite") out.push_back(c);
    return out;
  }

  void Clear(engine::Color color) override { calls.push_back({"clear", {}, {}, 0, color}); }
  void DrawSprite(const engine::Sprite& sprite, engine::Rect rect, float rotation, engine::Color tint) override {
    calls.push_back({"sprite", sprite, rect, rotation, tint});
  }
  // The fill amount is not kept.
  void DrawSpriteFilled(const engine::Sprite& sprite, engine::Rect rect, float, engine::Color tint) override {
    calls.push_back({"filled", sprite, rect, 0, tint});
  }
  void FillRect(engine::Rect rect, engine::Color color) override { calls.push_back({"rect", {}, rect, 0, color}); }
  void DrawText(const std::string&, engine::Rect rect, const engine::TextStyle& style) override {
    calls.push_back({"text", {}, rect, 0, style.color});
  }
  // Layout that depends on text size sees 0 by 0 here.
  engine::Vec2 MeasureText(const std::string&, const engine::TextStyle&) override { return {}; }
};

}  // namespace testing_render
