#pragma once
// Tells the player, while it lasts, that their progress could not be saved
// and why: a strip under the goal row (over the entry rows, clear of the
// goals), over every panel, shown while
// the preference store's latest write failed (it retries every frame) and
// gone once a write succeeds.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SaveProblemNotice : public engine::Component {
 public:
  engine::Handle<engine::GameObject> strip;
  engine::Handle<engine::Text> message;

 protected:
  void Update() override;

 private:
  std::string shown_;  // the problem on screen; empty while hidden
};

// Builds the notice, hidden, as the last child of `canvas`.
void BuildSaveProblemNotice(engine::GameObject& canvas);
