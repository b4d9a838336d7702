/*
 * Runs the state machine over two parallel lists: values_[i] is the live value of
 * controller_.parameters[i], so a name is turned into an index before its value is touched.
 * SetController filters the controller it is given, then rebuilds the values and the current state
 * from it. The setters and getters go through Find, which checks name and type; they only store or
 * read a value. The state moves in Update alone, which tests values through Holds, so a trigger
 * set between two updates takes effect at the next one.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

bool HasState(const AnimatorController& c, const std::string& state) {
  return std::find(c.states.begin(), c.states.end(), state) != c.states.end();
}

bool HasParameter(const AnimatorController& c, const std::string& name) {
  return std::any_of(c.parameters.begin(), c.parameters.end(),
                     [&](const AnimatorParameter& p) { return p.name == name; });
}

}  // namespace

void Animator::SetController(AnimatorController controller) {
  std::erase_if(controller.transitions, [&](const AnimatorTransition& t) {
    const bool known = (t.from.empty() || HasState(controller, t.from)) && HasState(controller, t.to) &&
                       HasParameter(controller, t.parameter);
    if (!known)
      Log::Warning("Animator: transition " + t.from + " -> " + t.to + " on " + t.parameter +
                   " names an unknown state or parameter; dropped");
    return !known;
  });
  // Clearing the unknown name lets the choice of currentState_ below fall through to the first
  // state.
  if (!controller.defaultState.empty() && !HasState(controller, controller.defaultState)) {
    Log::Warning("Animator: default state " + controller.defaultState + " is not a state; the first state is used");
    controller.defaultState.clear();
  }
  controller_ = std::move(controller);
  // Rebuilt in declaration order to keep the indices matched. A trigger starts false even if its
  // defaultValue is true.
  values_.clear();
  for (const AnimatorParameter& p : controller_.parameters)
    values_.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue);
  currentState_ = !controller_.defaultState.empty() ? controller_.defaultState
                  : controller_.states.empty()      ? std::string()
                                                    : controller_.states.front();
  entries_ = 0;
}

std::optional<std::size_t> Animator::IndexOf(const std::string& name) const {
  const auto it = std::find_if(controller_.parameters.begin(), controller_.parameters.end(),
                               [&](const AnimatorParameter& p) { return p.name == name; });
  if (it == controller_.parameters.end()) return std::nullopt;
  return static_cast<std::size_t>(it - controller_.parameters.begin());
}

int Animator::Find(const std::string& name, AnimatorParameterType type) const {
  if (const auto i = IndexOf(name); i && controller_.parameters[*i].type == type) return static_cast<int>(*i);
  const char* kind = type == AnimatorParameterType::Trigger ? "trigger" : "bool";
  Log::Warning(std::string("Animator: no ") + kind + " parameter named " + name);
  return -1;
}

// A trigger is a flag, not a count: set twice before an Update, it fires one transition.
void Animator::SetTrigger(const std::string& name) {
  if (const int i = Find(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (const int i = Find(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = false;
}

bool Animator::GetTrigger(const std::string& name) const {
  const int i = Find(name, AnimatorParameterType::Trigger);
  return i >= 0 && values_[i];
}

void Animator::SetBool(const std::string& name, bool value) {
  if (const int i = Find(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
  const int i = Find(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i];
}

// Looks up by name alone, since a transition may name a trigger or a bool, and without Find's
// warning.
bool Animator::Holds(const AnimatorTransition& t) const {
  const auto i = IndexOf(t.parameter);
  return i && values_[*i];
}

void Animator::Update() {
  const AnimatorTransition* fired = nullptr;
  // Two passes put any-state transitions ahead of the current state's own, wherever they stand in
  // the list. With Idle -> Run on "go" listed before any -> Hit on "hit", and both triggers set in
  // Idle, the first pass fires Hit; "go" stays set for a later update.
  for (const bool anyState : {true, false}) {
    for (const AnimatorTransition& t : controller_.transitions) {
      const bool leaves = anyState ? t.from.empty() : t.from == currentState_;
      if (leaves && Holds(t)) {
        fired = &t;
        break;
      }
    }
    if (fired) break;
  }
  if (!fired) return;
  // Consume the trigger that fired (a bool keeps its value).
  if (const auto i = IndexOf(fired->parameter); i && controller_.parameters[*i].type == AnimatorParameterType::Trigger)
    values_[*i] = false;
  currentState_ = fired->to;
  ++entries_;
}

}  // namespace engine
