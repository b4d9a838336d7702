#pragma once
// Tweens for game code, added to the facility of the target's (or owner's)
// world; a world without one (a bare test world) gets an inactive handle and
// one log line. Each returns
// the tween's handle, through which it is set up and ended:
//   _tween = tween::MoveY(obj, y, 0.11f).SetEase(Ease::OutBounce).OnComplete(...);
//   tween::DelayedCall(0.1f, [] { ... }, this);
// Tweens run on the game's scaled time and ease with Ease::Default (OutQuad)
// unless set otherwise; delayed calls run on unscaled time. The timing,
// callback and destruction rules are those of engine/tween/tweens.h.
#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Tweens;
}

namespace engine::tween {

// World position, or one axis of it.
TweenHandle Move(GameObject& object, Vec3 to, float duration);
TweenHandle MoveX(GameObject& object, float to, float duration);
TweenHandle MoveY(GameObject& object, float to, float duration);
// Local scale, the same on all axes or per axis.
TweenHandle Scale(GameObject& object, float to, float duration);
TweenHandle Scale(GameObject& object, Vec3 to, float duration);
// Local rotation, Euler angles in degrees.
TweenHandle Rotate(GameObject& object, Vec3 to, float duration);

// Any value of a target (a fill amount, a colour's alpha) through a getter and
// a setter; the tween dies with the target.
TweenHandle To(const Object& target, Callback<float()> get, Callback<void(float)> set, float to, float duration);
TweenHandle To(const Object& target, Callback<Vec3()> get, Callback<void(Vec3)> set, Vec3 to, float duration);

// Runs callback after seconds of unscaled time (SetUpdate(false) for scaled
// time). With an owner, the call is dropped if the owner is destroyed first.
// The callback is the call's onComplete: Kill(false) drops it, Kill(true)
// runs it at once.
TweenHandle DelayedCall(float seconds, Callback<void()> callback, const Object* owner);
// The same on a facility handed in, for a call that may have no owner.
TweenHandle DelayedCall(Tweens& tweens, float seconds, Callback<void()> callback, const Object* owner = nullptr);

// Shakes the object's local rotation (see shake.h), linear over the shake;
// the rotation is back at its start when the shake completes.
TweenHandle ShakeRotation(GameObject& object, const ShakeSettings& settings);

// Ends every tween of the target (callbacks as TweenHandle::Kill); returns how
// many ended.
int Kill(const Object& target, bool complete = false);

}  // namespace engine::tween
