#pragma once
// Raw pointer input as the backend (or a test) delivers it: mouse and touch
// alike, each contact a finger id with a screen position in pixels (origin
// top-left, y down). The touch facility turns these into finger reports.
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  int id = 0;  // 0 for the mouse; touch ids otherwise
  PointerPhase phase = PointerPhase::Down;
  Vec2 screen;
};

struct Contact {
  int id = 0;
  Vec2 screen;
};

class Input {
 public:
  void Press(int id, Vec2 screen);
  void Move(int id, Vec2 screen);
  void Release(int id);

  // Events since the last TakeEvents, in arrival order.
  std::vector<PointerEvent> TakeEvents();
  const std::vector<Contact>& contacts() const { return contacts_; }
  // The first contact's position, or the last known pointer position.
  Vec2 pointerPosition() const;

  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

 private:
  std::vector<PointerEvent> events_;
  std::vector<Contact> contacts_;
  Vec2 lastPointer_;
  Vec2 screenSize_{540, 960};
};

}  // namespace engine
