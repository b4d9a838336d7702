#pragma once
// The input root of the board: turns raw pointer events into finger reports.
//
// Flow of one frame: the interface event system (UIEventSystem) updates
// first, drains engine::Input, keeps every pointer that goes down on an
// interface element that takes touches, and hands the rest on. TouchInput
// updates next and, for those board pointers:
//   down:    selection stage (onFingerSelect, where FingerSelect binds), then onFingerDown
//   release: onFingerTap if the press was a tap, then onFingerUp
// A tap is a release at most kTapSeconds (unscaled) after the down, of a finger
// that never went TapSlopPixels() from where it started.
//
// Disabling the component stops every report at once, also in the middle of a
// frame's batch, and forgets the fingers that are down; a finger that went down
// while it was disabled is never reported, even if it is enabled again before
// the release. The interface keeps working while it is disabled.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/touch/finger.h"

namespace engine {

class TouchInput : public Component {
 public:
  static constexpr int kUpdateOrder = -1'000'000;
  static constexpr float kTapSeconds = 0.25f;
  // Tap slop at the 1080 x 1920 reference, scaled like the interface.
  static constexpr float kTapSlopReferencePixels = 16.f;

  Event<const Finger&> onFingerSelect;  // selection stage, always before onFingerDown
  Event<const Finger&> onFingerDown;
  Event<const Finger&> onFingerTap;
  Event<const Finger&> onFingerUp;

  // Board fingers that are down now.
  const std::vector<Finger>& fingers() const { return fingers_; }
  // The platform pointer (the first touch, or the mouse).
  Vec2 PointerScreen() const;
  Vec2 PointerWorld() const;

  static float TapSlopPixels(Vec2 screenSize);
  // Through the world's main camera; (0, 0) when there is none.
  static Vec2 ScreenToWorld(const World& world, Vec2 screen);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  int UpdateOrder() const override { return kUpdateOrder; }

 private:
  Finger* Track(int id);

  std::vector<Finger> fingers_;
  std::uint64_t generation_ = 0;  // bumped by OnDisable: stops a running batch
  std::uint64_t skipPump_ = 0;    // the event system's batch that arrived before the last enable
};

}  // namespace engine
