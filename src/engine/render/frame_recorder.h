#pragma once
// A painter that draws nothing itself: it keeps one frame's calls and plays
// them back on another painter when asked. A headless run that saves a
// screenshot records every frame this way and rasterises only the one it
// saves, in software, at a fraction of the cost of drawing them all.
//
// Text is measured by the painter the frame will be played on, so layout that
// depends on it comes out as if that painter drew. Each recorded frame starts
// from nothing: the render pass clears first, so playing back the last frame
// alone gives the same pixels as drawing them all.
#include <string>
#include <variant>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

class FrameRecorder : public Painter {
 public:
  explicit FrameRecorder(Painter& target) : target_(&target) {}

  // Where frames are played back and text is measured.
  void SetTarget(Painter& target) { target_ = &target; }
  // Forgets the calls recorded so far.
  void Restart() { calls_.clear(); }
  // Makes the recorded calls, in order, on the target.
  void PlayBack() const;

  void Clear(Color color) override { calls_.emplace_back(ClearCall{color}); }
  void DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) override {
    calls_.emplace_back(SpriteCall{sprite, rect, rotationDegrees, tint});
  }
  void DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) override {
    calls_.emplace_back(FilledSpriteCall{sprite, rect, fill, tint});
  }
  void FillRect(Rect rect, Color color) override { calls_.emplace_back(RectCall{rect, color}); }
  void DrawText(const std::string& utf8, Rect rect, const TextStyle& style) override {
    calls_.emplace_back(TextCall{utf8, rect, style});
  }
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override {
    return target_->MeasureText(utf8, style);
  }

 private:
  struct ClearCall {
    Color color;
  };
  struct SpriteCall {
    Sprite sprite;
    Rect rect;
    float rotationDegrees;
    Color tint;
  };
  struct FilledSpriteCall {
    Sprite sprite;
    Rect rect;
    float fill;
    Color tint;
  };
  struct RectCall {
    Rect rect;
    Color color;
  };
  struct TextCall {
    std::string utf8;
    Rect rect;
    TextStyle style;
  };
  using Call = std::variant<ClearCall, SpriteCall, FilledSpriteCall, RectCall, TextCall>;

  Painter* target_;
  std::vector<Call> calls_;  // keeps its capacity from frame to frame
};

}  // namespace engine
