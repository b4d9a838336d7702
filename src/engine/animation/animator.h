#pragma once
// A small state machine component. Each frame (Update) it takes at most one
// transition: the first, in the controller's order, among the any-state
// transitions and then those leaving the current state, whose parameter holds.
// A trigger stays set until a transition consumes it or it is reset; a
// transition into the current state itself re-enters it.
//
// Unknown names are refused with one warning and change nothing; a
// controller's transitions that name an unknown state or parameter are
// dropped when it is set, each with a warning.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  // Starts over in the controller's default state, triggers unset, bools at
  // their defaults.
  void SetController(AnimatorController controller);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // In declaration order.
  const std::vector<AnimatorParameter>& parameters() const { return controller_.parameters; }
  // Empty without a controller.
  const std::string& currentState() const { return currentState_; }
  bool IsInState(const std::string& state) const { return currentState_ == state; }
  // Transitions taken since the controller was set, re-entries included:
  // tells a re-entry apart from staying.
  std::uint64_t entries() const { return entries_; }

 protected:
  void Update() override;

 private:
  // Index of the first parameter of that name.
  std::optional<std::size_t> IndexOf(const std::string& name) const;
  // Index of the parameter of that name and type, or -1 after a warning.
  int Find(const std::string& name, AnimatorParameterType type) const;
  bool Holds(const AnimatorTransition& t) const;

  AnimatorController controller_;
  std::vector<bool> values_;  // one per parameter
  std::string currentState_;
  std::uint64_t entries_ = 0;
};

}  // namespace engine
