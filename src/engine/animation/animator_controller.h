#pragma once
// The state machine an Animator runs, as plain data: named states, the
// parameters (triggers and bools, in declaration order) and the transitions
// between states. A transition fires when its parameter holds: a trigger that
// is set (firing consumes it) or a bool that is true.
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultValue = false;  // a bool's value at start; triggers start unset
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (tried before the current state's own)
  std::string to;
  std::string parameter;
};

struct AnimatorController {
  std::vector<std::string> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
