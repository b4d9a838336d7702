// Frame costs of the platform layer at sizes the game reaches.
#include <benchmark/benchmark.h>

#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_interface.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

class Spinner : public engine::Component {
 protected:
  void Update() override {
    auto p = gameObject().localPosition();
    p.x += 0.001f;
    gameObject().SetLocalPosition(p);
  }
};

// One frame of a world with `n` objects, each with an updating component and
// a sprite (a full board holds about 300 such objects).
void BM_FrameWithObjects(benchmark::State& state) {
  engine::Runtime rt({}, nullptr, nullptr);
  for (int i = 0; i < state.range(0); ++i) {
    auto& o = rt.world().CreateObject("o");
    o.AddComponent<Spinner>();
    o.AddComponent<engine::SpriteRenderer>();
  }
  rt.StepFrames(1);
  for (auto _ : state) rt.Frame(engine::Runtime::kFixedStep);
}
BENCHMARK(BM_FrameWithObjects)->Arg(300)->Arg(3000);

// A frame with `n` running position tweens (falls, scale pulses).
void BM_TweenStep(benchmark::State& state) {
  engine::Runtime rt({}, nullptr, nullptr);
  for (int i = 0; i < state.range(0); ++i) {
    auto& o = rt.world().CreateObject("t");
    engine::tween::MoveY(o, 10, 0.5f).SetEase(engine::Ease::OutBounce).SetLoops(-1, engine::LoopType::Yoyo);
  }
  rt.StepFrames(1);
  for (auto _ : state) rt.Frame(engine::Runtime::kFixedStep);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

// Making and destroying a container-sized object tree, as splits and clears do,
// in a world that already holds `n` other objects (a level holds hundreds).
void BM_CreateAndDestroy(benchmark::State& state) {
  engine::Runtime rt({}, nullptr, nullptr);
  for (int i = 0; i < state.range(0); ++i) rt.world().CreateObject("other");
  for (auto _ : state) {
    auto& root = rt.world().CreateObject("container");
    for (int i = 0; i < 5; ++i) {
      auto& item = rt.world().CreateObject("item", &root);
      for (int layer = 0; layer < 6; ++layer)
        rt.world().CreateObject("layer", &item).AddComponent<engine::SpriteRenderer>();
    }
    rt.world().Destroy(&root);
    rt.world().FlushDestroyed();
  }
}
BENCHMARK(BM_CreateAndDestroy)->Arg(0)->Arg(3000);

// Draws nothing and measures text by its length: only the interface's own
// work is timed (a real font measures far slower).
class MeasuringPainter : public engine::Painter {
 public:
  void Clear(engine::Color) override {}
  void DrawSprite(const engine::Sprite&, engine::Rect, float, engine::Color) override {}
  void DrawSpriteFilled(const engine::Sprite&, engine::Rect, float, engine::Color) override {}
  void FillRect(engine::Rect, engine::Color) override {}
  void DrawText(const std::string&, engine::Rect, const engine::TextStyle&) override {}
  engine::Vec2 MeasureText(const std::string& utf8, const engine::TextStyle& style) override {
    return {static_cast<float>(utf8.size()) * style.size * 0.5f, style.size};
  }
};

// The interface of a frame with `n` wrapped texts of a few lines each (level
// goals, tutorial hints, dialogs).
void BM_InterfaceWithWrappedText(benchmark::State& state) {
  engine::Runtime rt({}, nullptr, nullptr);
  auto& canvas = rt.world().CreateObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < state.range(0); ++i) {
    auto& box = rt.world().CreateObject("message", &canvas);
    auto& rect = box.AddComponent<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {600, 200};
    auto& text = box.AddComponent<engine::Text>();
    text.wrap = true;
    text.fontSize = 40;
    text.text = "Clear every crate on the board before the moves run out to win this level";
  }
  rt.StepFrames(1);
  MeasuringPainter painter;
  for (auto _ : state) engine::DrawInterface(rt.world(), painter, {1080, 1920});
}
BENCHMARK(BM_InterfaceWithWrappedText)->Arg(10);

}  // namespace
