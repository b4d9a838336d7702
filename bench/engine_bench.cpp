// Frame costs of the platform layer at sizes the game reaches.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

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

// Making and destroying a container-sized object tree, as splits and clears do.
void BM_CreateAndDestroy(benchmark::State& state) {
  engine::Runtime rt({}, nullptr, nullptr);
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
BENCHMARK(BM_CreateAndDestroy);

}  // namespace
