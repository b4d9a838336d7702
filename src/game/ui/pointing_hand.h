#pragma once
// A hand that points at what the player should tap: its fingertip (at the
// top or the bottom of the hand) bobs towards it and back, and with `targets`
// set it stands over the first of them that is shown (a row whose entries
// come and go). Moves its own offset only, on the frame loop's unscaled clock.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/ui/interface_parts.h"

class PointingHand : public engine::Component {
 public:
  static constexpr float kBobSeconds = 0.9f;
  static constexpr float kBobReach = 14;  // reference pixels

  // Siblings' children of one row: the hand takes the x of the first shown.
  std::vector<engine::Handle<engine::GameObject>> targets;
  bool pointsDown = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Vec2 rest_{};
  double clock_ = 0;
};

// A hand's art (a fingertip ring named "Tap", the finger, the palm and a
// cuff) at `place`, its fingertip at the bottom of the place when
// `pointsDown`, else at the top.
engine::GameObject& BuildHand(engine::GameObject& parent, const std::string& name, const interface_parts::Place& place,
                              bool pointsDown);
// The hand, bobbing towards what it points at.
engine::GameObject& BuildPointingHand(engine::GameObject& parent, const std::string& name,
                                      const interface_parts::Place& place, bool pointsDown);
