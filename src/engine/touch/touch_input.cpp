/*
 * Turns each frame's pointer events into finger reports, tracking every finger from its down to
 * its release. Update takes the batch, ages the tracked fingers, then handles the events in
 * arrival order. Handlers run in the middle of that loop and may disable the component, so the
 * loop checks for a stop after the reports, and handlers get copies rather than tracked entries.
 */
#include "engine/touch/touch_input.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Clock sums of 1/60 s steps land a hair off the threshold.
constexpr float kTapSecondsTolerance = 1e-4f;

Vec2 ScreenToWorldThrough(const Camera* cam, Vec2 screen) {
  if (cam) return cam->ScreenToWorldPoint(screen).xy();
  // Shared by all worlds, so the warning is logged once per process, not once per frame.
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("TouchInput: no main camera; world positions read (0, 0)");
  }
  return {};
}

}  // namespace

float TouchInput::TapSlopPixels(Vec2 screenSize) { return kTapSlopReferencePixels * ReferenceScale(screenSize); }

Vec2 TouchInput::ScreenToWorld(const World& world, Vec2 screen) {
  return ScreenToWorldThrough(Camera::main(world), screen);
}
Vec2 TouchInput::PointerScreen() const { return services().input->pointerPosition(); }

Vec2 TouchInput::PointerWorld() const { return ScreenToWorld(gameObject().world(), PointerScreen()); }

void TouchInput::Awake() { UIEventSystem::Ensure(gameObject().world()); }

void TouchInput::OnEnable() {
  if (UIEventSystem* events = UIEventSystem::Find(gameObject().world())) {
    // What the event system pumped earlier in this frame came in while disabled.
    skipPump_ = events->pumpedThisFrame() ? events->pumpCount() : 0;
  } else {
    services().input->TakeEvents();  // no event system: drop what piled up while disabled
  }
}

void TouchInput::OnDisable() {
  fingers_.clear();
  // A handler may disable the component and enable it again at once; it then reads as enabled, and
  // only the changed number tells the running batch to stop.
  ++generation_;
}

Finger* TouchInput::Track(int id) {
  // The pointer is good only until fingers_ next grows, shrinks or is cleared.
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

void TouchInput::Update() {
  const Services& rt = services();
  std::vector<PointerEvent> events;
  if (UIEventSystem* ui = UIEventSystem::Find(gameObject().world()); ui && ui->pumpedThisFrame()) {
    // Taken even when it is about to be thrown away, so skipped events are not left waiting.
    events = ui->TakeBoardEvents();
    if (ui->pumpCount() == skipPump_) events.clear();
  } else {
    events = rt.input->TakeEvents();  // a world without an interface
  }

  // Ageing comes before the events, so a finger that goes down in this batch starts at 0. Released
  // 15 frames of 1/60 s later, it is about 0.25 old and can still be a tap.
  for (Finger& f : fingers_) f.age += rt.time->unscaledDeltaTime;
  const float slop = TapSlopPixels(rt.input->screenSize());
  const std::uint64_t generation = generation_;
  // A report handler may disable this component: nothing more is reported then.
  auto stopped = [&] { return generation_ != generation || !isActiveAndEnabled(); };

  for (const PointerEvent& e : events) {
    if (stopped()) return;
    switch (e.phase) {
      case PointerPhase::Down: {
        if (Track(e.id)) break;
        Finger f;
        f.id = e.id;
        f.screen = f.startScreen = e.screen;
        f.world = ScreenToWorld(gameObject().world(), e.screen);
        // Tracked before the reports, so handlers already find it in fingers().
        fingers_.push_back(f);
        onFingerSelect.Invoke(f);
        if (stopped()) return;
        onFingerDown.Invoke(f);
        break;
      }
      case PointerPhase::Move:
        if (Finger* f = Track(e.id)) {
          f->screen = e.screen;
          // Never reset while the finger is down: going out past the slop and back again still
          // rules out a tap.
          if (Distance(f->screen, f->startScreen) >= slop) f->moved = true;
        }
        break;
      case PointerPhase::Up: {
        Finger* tracked = Track(e.id);
        if (!tracked) break;
        // Copied first because the erase invalidates the pointer; by the time the handlers run,
        // the finger is gone from fingers().
        Finger f = *tracked;
        fingers_.erase(fingers_.begin() + (tracked - fingers_.data()));
        f.screen = e.screen;
        // The release position can itself reach the slop with no Move event before it.
        if (Distance(f.screen, f.startScreen) >= slop) f.moved = true;
        f.world = ScreenToWorld(gameObject().world(), e.screen);
        f.tap = !f.moved && f.age <= kTapSeconds + kTapSecondsTolerance;
        if (f.tap) {
          onFingerTap.Invoke(f);
          if (stopped()) return;
        }
        onFingerUp.Invoke(f);
        break;
      }
    }
  }
}

}  // namespace engine
