// A recorded frame plays back as the very calls it was drawn with, and text
// is measured by the painter it will be played on.
#include "engine/render/frame_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/recording_painter.h"

namespace {

using engine::Color;
using engine::Painter;
using engine::Sprite;
using engine::SpriteShape;

// The size check returns from this helper on a mismatch, which keeps the loop from indexing past
// the shorter list. The trace adds the index of the differing call to a failure.
void ExpectSameCalls(const ui_test::RecordingPainter& got, const ui_test::RecordingPainter& want) {
  ASSERT_EQ(got.calls.size(), want.calls.size());
  for (std::size_t i = 0; i < got.calls.size(); ++i) {
    SCOPED_TRACE(i);
    const ui_test::DrawCall &g = got.calls[i], &w = want.calls[i];
    EXPECT_EQ(g.kind, w.kind);
    EXPECT_EQ(g.rect, w.rect);
    EXPECT_EQ(g.color, w.color);
    EXPECT_EQ(g.fill, w.fill);
    EXPECT_EQ(g.text, w.text);
    EXPECT_EQ(g.textSize, w.textSize);
  }
}

TEST(FrameRecorder, PlaysBackEveryCallInOrderAndOnlyTheLastFrame) {
  engine::TextStyle style;
  style.size = 18;
  style.color = Color::Hex(0x336699);
  // Runs once straight on a painter and once on the recorder. The numbers in the rectangles all
  // differ, so a mixed-up argument or a swapped call shows in the comparison.
  const std::function<void(Painter&)> frame = [&](Painter& p) {
    p.Clear(Color::Black());
    p.DrawSprite(Sprite::Of(SpriteShape::Circle), {1, 2, 3, 4}, 30, Color::Hex(0xff0000));
    p.FillRect({5, 6, 7, 8}, Color{0, 1, 0, 0.5f});
    p.DrawText("Level 7", {9, 10, 11, 12}, style);
    p.DrawSpriteFilled(Sprite::FromImage("bar.png"), {13, 14, 15, 16}, 0.25f, Color::White());
  };
  ui_test::RecordingPainter direct, target;
  frame(direct);

  engine::FrameRecorder recorder(target);
  // Would come out as an extra first call, six instead of five, if Restart kept it.
  recorder.FillRect({0, 0, 1, 1}, Color::White());  // an earlier frame
  recorder.Restart();
  frame(recorder);
  EXPECT_TRUE(target.calls.empty()) << "nothing is drawn while recording";
  recorder.PlayBack();
  ExpectSameCalls(target, direct);
}

// Measures every text alike, unlike any real font.
struct FixedMeasure : ui_test::RecordingPainter {
  // Other calls are still recorded by the base class, so this can serve as a drawing target as
  // well.
  engine::Vec2 MeasureText(const std::string&, const engine::TextStyle&) override { return {123, 45}; }
};

TEST(FrameRecorder, MeasuresTextWithItsTarget) {
  FixedMeasure first;
  ui_test::RecordingPainter second;
  // Both targets are declared before the recorder and so outlive it.
  engine::FrameRecorder recorder(first);
  engine::TextStyle style;
  style.size = 20;
  EXPECT_EQ(recorder.MeasureText("four", style), (engine::Vec2{123, 45}));

  // Changes where the playback goes: the text drawn next must reach `second` and leave `first`
  // untouched.
  recorder.SetTarget(second);
  recorder.DrawText("x", {0, 0, 10, 10}, style);
  recorder.PlayBack();
  EXPECT_TRUE(first.calls.empty());
  EXPECT_EQ(second.calls.size(), 1u);
}

}  // namespace
