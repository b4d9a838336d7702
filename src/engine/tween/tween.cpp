/*
 * Builds the ready-made tweens as TweenSetup records and hands them to the Tweens of the target's
 * world. A value tween carries a start function that reads the current value when it is called and
 * returns the function that applies each step, so the starting point is not fixed when the tween
 * is made. A delayed call has only a duration and a completion. Where no Tweens can be found,
 * creating a tween logs an error and gives back an empty handle.
 */
#include "engine/tween/tween.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

// What the world of a game object or a component lends; nothing for anything else.
const Services* ServicesOf(const Object* target) {
  // A null target fails both casts and ends at nullptr, so callers need no null check of their
  // own.
  if (const auto* object = dynamic_cast<const GameObject*>(target)) return &object->world().services();
  if (const auto* component = dynamic_cast<const Component*>(target)) return &component->services();
  return nullptr;
}

Tweens* TweensOf(const Object* target, const char* what) {
  const Services* services = ServicesOf(target);
  if (services && services->tweens) return services->tweens;
  Log::Error(std::string(what) + ": " + (target ? "the target's world has no tweens" : "no owner, so no world") +
             "; nothing runs");
  return nullptr;
}

TweenHandle AddTo(const Object* target, const char* what, TweenSetup setup) {
  Tweens* tweens = TweensOf(target, what);
  return tweens ? tweens->Add(std::move(setup)) : TweenHandle{};
}

TweenHandle AddVector(const Object& target, Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float duration) {
  TweenSetup setup;
  setup.duration = duration;
  setup.target = &target;
  // Mutable because running it moves the setter out into the step function; it can therefore give
  // a working setter only once. A value at 4 on start with `to` 10 is set to 7 at t = 0.5.
  setup.start = [get = std::move(get), set = std::move(set), to]() mutable -> Callback<void(float)> {
    const Vec3 from = get();
    return [set = std::move(set), from, to](float t) { set(Lerp(from, to, t)); };
  };
  return AddTo(&target, "tween", std::move(setup));
}

// One axis of the world position; the other axes are read at every step so
// that a tween of another axis can run alongside.
TweenHandle AddAxis(GameObject& object, int axis, float to, float duration) {
  // The closures hold a plain pointer and must not run once the object is gone; the setup's target
  // names the same object to Tweens.
  GameObject* o = &object;
  return To(
      object, [o, axis] { return axis == 0 ? o->position().x : o->position().y; },
      [o, axis](float v) {
        Vec3 p = o->position();
        (axis == 0 ? p.x : p.y) = v;
        o->SetPosition(p);
      },
      to, duration);
}

}  // namespace

TweenHandle Move(GameObject& object, Vec3 to, float duration) {
  GameObject* o = &object;
  return AddVector(
      object, [o] { return o->position(); }, [o](Vec3 v) { o->SetPosition(v); }, to, duration);
}

TweenHandle MoveX(GameObject& object, float to, float duration) { return AddAxis(object, 0, to, duration); }
TweenHandle MoveY(GameObject& object, float to, float duration) { return AddAxis(object, 1, to, duration); }

TweenHandle Scale(GameObject& object, float to, float duration) { return Scale(object, Vec3{to, to, to}, duration); }

TweenHandle Scale(GameObject& object, Vec3 to, float duration) {
  GameObject* o = &object;
  return AddVector(
      object, [o] { return o->localScale(); }, [o](Vec3 v) { o->SetLocalScale(v); }, to, duration);
}

TweenHandle Rotate(GameObject& object, Vec3 to, float duration) {
  GameObject* o = &object;
  // The angles are blended number by number, not along the shortest turn: from 350 to 10 degrees
  // the object passes 180 at the halfway point.
  return AddVector(
      object, [o] { return o->localEulerAngles(); }, [o](Vec3 v) { o->SetLocalEulerAngles(v); }, to, duration);
}

TweenHandle To(const Object& target, Callback<float()> get, Callback<void(float)> set, float to, float duration) {
  TweenSetup setup;
  setup.duration = duration;
  setup.target = &target;
  setup.start = [get = std::move(get), set = std::move(set), to]() mutable -> Callback<void(float)> {
    const float from = get();
    return [set = std::move(set), from, to](float t) { set(Lerp(from, to, t)); };
  };
  return AddTo(&target, "tween", std::move(setup));
}

TweenHandle To(const Object& target, Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float duration) {
  return AddVector(target, std::move(get), std::move(set), to, duration);
}

TweenHandle DelayedCall(float seconds, Callback<void()> callback, const Object* owner) {
  // The owner is needed here to find the Tweens; without one, the callback never runs. The
  // overload below is given its Tweens directly.
  Tweens* tweens = TweensOf(owner, "DelayedCall");
  return tweens ? DelayedCall(*tweens, seconds, std::move(callback), owner) : TweenHandle{};
}

TweenHandle DelayedCall(Tweens& tweens, float seconds, Callback<void()> callback, const Object* owner) {
  TweenSetup setup;
  setup.duration = seconds;
  setup.target = owner;
  // Counts unscaled time, so a changed time scale does not stretch or shorten the wait.
  setup.options.unscaled = true;
  setup.options.onComplete = std::move(callback);
  return tweens.Add(std::move(setup));
}

TweenHandle ShakeRotation(GameObject& object, const ShakeSettings& settings) {
  const Services& services = object.world().services();
  // Both are checked before the path is made, since making it dereferences the random source.
  if (!services.tweens || !services.effectsRandom) {
    Log::Error("ShakeRotation: the object's world has no tweens; nothing runs");
    return {};
  }
  // The random swings are drawn now, not when the tween starts. The start and step functions share
  // this one path instead of each copying the vector.
  auto path = std::make_shared<const std::vector<Vec3>>(MakeShakePath(settings, *services.effectsRandom));
  GameObject* o = &object;
  TweenSetup setup;
  setup.duration = settings.duration;
  setup.target = &object;
  // The path already eases between its swing points; a further curve over the whole tween would
  // bunch the swings unevenly.
  setup.options.ease = Ease::Linear;
  setup.start = [o, path]() -> Callback<void(float)> {
    // Offsets are added to this rotation, and the last offset is zero, so a completed shake ends
    // exactly where it started.
    const Vec3 from = o->localEulerAngles();
    return [o, path, from](float t) { o->SetLocalEulerAngles(from + SampleShakePath(*path, t)); };
  };
  return services.tweens->Add(std::move(setup));
}

int Kill(const Object& target, bool complete) {
  const Services* services = ServicesOf(&target);
  // A target with no tweens to reach gives 0 without an error, unlike the functions that create
  // tweens.
  return services && services->tweens ? services->tweens->Kill(target, complete) : 0;
}

}  // namespace engine::tween
