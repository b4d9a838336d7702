#pragma once
// Operations on the platform's animator.
#include "engine/animation/animator.h"

namespace zu::tarn::framework::extensions {

struct AnimatorExtensions {
  // Resets every trigger parameter, in parameter order; bools keep their
  // values.
  static void ResetAllTriggers(engine::Animator& animator) {
    for (const engine::AnimatorParameter& p : animator.parameters())
      if (p.type == engine::AnimatorParameterType::Trigger) animator.ResetTrigger(p.name);
  }
};

}  // namespace zu::tarn::framework::extensions
