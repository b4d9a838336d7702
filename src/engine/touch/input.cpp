/*
 * Keeps the contacts that are down and queues their changes as events until TakeEvents empties the
 * queue.
 */
#include "engine/touch/input.h"

#include <algorithm>

namespace engine {

void Input::Press(int id, Vec2 screen) {
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.id == id; });
  if (it != contacts_.end()) {
    // A repeated press counts as a move, so a contact never gets two Downs without an Up between.
    Move(id, screen);
    return;
  }
  contacts_.push_back({id, screen});
  events_.push_back({id, PointerPhase::Down, screen});
  lastPointer_ = screen;
}

void Input::Move(int id, Vec2 screen) {
  // While contacts are down, only the first one's moves steer the pointer; with none down, any id
  // does.
  if (contacts_.empty() || contacts_.front().id == id) lastPointer_ = screen;
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.id == id; });
  if (it == contacts_.end()) return;  // hovering mouse: only the pointer moves
  it->screen = screen;
  events_.push_back({id, PointerPhase::Move, screen});
}

void Input::Release(int id) {
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.id == id; });
  if (it == contacts_.end()) return;
  // Queued before the erase, since the Up takes the contact's last position through the iterator.
  events_.push_back({id, PointerPhase::Up, it->screen});
  contacts_.erase(it);
}

std::vector<PointerEvent> Input::TakeEvents() {
  std::vector<PointerEvent> out;
  out.swap(events_);
  return out;
}

Vec2 Input::pointerPosition() const { return contacts_.empty() ? lastPointer_ : contacts_.front().screen; }

}  // namespace engine
