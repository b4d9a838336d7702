#pragma once
// Game clocks. All time comes in from the frame loop: the runtime advances
// these values once per frame and nothing in the game reads the wall clock.
#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0;          // scaled: unscaledDeltaTime x timeScale
  float unscaledDeltaTime = 0;  // real frame length
  double time = 0;              // scaled seconds since start-up
  double unscaledTime = 0;      // real seconds since start-up
  float timeScale = 1;          // 0 pauses scaled time
  std::int64_t frameCount = 0;  // frames begun so far; the current frame's number
  int targetFrameRate = 60;     // the real-time loop's cap; fixed steps use 1/60 s

  void Advance(float unscaledDelta) {
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += deltaTime;
  }
};

}  // namespace engine
