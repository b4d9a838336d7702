// What making each synthesised clip costs, once: a clip's samples are made the
// first time they are read and kept for the process, so this is the cost a
// window start pays per clip (the music on a thread of its own, the effects
// when first played). One iteration each: a second read would time a cache.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/clip_synth.h"

namespace {

void BM_MakeClipOnce(benchmark::State& state, std::string_view name) {
  const engine::AudioClipPtr clip = engine::SynthesizeClip(name);
  for (auto _ : state) benchmark::DoNotOptimize(clip->samples.get().data());
  state.counters["seconds_of_sound"] = clip->lengthSeconds();
}

const bool kRegistered = [] {
  for (const std::string_view name : engine::SynthesizedClipNames())
    benchmark::RegisterBenchmark(("BM_MakeClipOnce/" + std::string(name)).c_str(), BM_MakeClipOnce, name)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
