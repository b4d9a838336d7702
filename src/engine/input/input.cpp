/*
 * Turns calls made between and during frames into state that a frame can read. Each public entry
 * point tells the observer first, before any early return, so a recording holds calls that changed
 * nothing too. Pointer calls update the list of contacts held down and queue events until
 * TakeEvents swaps the queue out. Keys pass through two masks: PressKey fills the pending one, and
 * BeginFrame moves it into the one WasPressed reads.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {

// A world with nothing that drains the events (no TouchInput, no interface)
// must not grow without end; the oldest events go first.
constexpr std::size_t kMaxPendingEvents = 1024;

// Past 1024 waiting events the oldest is dropped, so a late reader may meet a Move or Up whose
// Down is gone.
void Push(std::vector<PointerEvent>& events, PointerEvent e) {
  if (events.size() >= kMaxPendingEvents) events.erase(events.begin());
  events.push_back(e);
}

// The key's number is the shift, so it must stay below 32.
std::uint32_t Bit(Key key) { return std::uint32_t{1} << static_cast<unsigned>(key); }

}  // namespace

void Input::Press(int id, Vec2 screen) {
  if (observer_) observer_({.kind = InputCall::Kind::Press, .id = id, .screen = screen});
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.id == id; });
  // A second press of an id already down becomes a Move. It goes through MoveContact, since Move
  // would tell the observer twice.
  if (it != contacts_.end()) {
    MoveContact(id, screen);
    return;
  }
  contacts_.push_back({id, screen});
  Push(events_, {id, PointerPhase::Down, screen});
  lastPointer_ = screen;
}

void Input::Move(int id, Vec2 screen) {
  if (observer_) observer_({.kind = InputCall::Kind::Move, .id = id, .screen = screen});
  MoveContact(id, screen);
}

void Input::MoveContact(int id, Vec2 screen) {
  // With fingers 3 and 5 down, in that order, moving 5 leaves the pointer where 3 put it.
  if (contacts_.empty() || contacts_.front().id == id) lastPointer_ = screen;
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.id == id; });
  if (it == contacts_.end()) return;  // hovering mouse: only the pointer moves
  it->screen = screen;
  Push(events_, {id, PointerPhase::Move, screen});
}

void Input::Release(int id) {
  if (observer_) observer_({.kind = InputCall::Kind::Release, .id = id, .screen = {}});
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.id == id; });
  if (it == contacts_.end()) return;
  // The Up event reads its position from the contact, so it is queued before the erase.
  Push(events_, {id, PointerPhase::Up, it->screen});
  contacts_.erase(it);
}

std::vector<PointerEvent> Input::TakeEvents() {
  std::vector<PointerEvent> out;
  out.swap(events_);
  return out;
}

void Input::PressKey(Key key) {
  if (observer_) observer_({.kind = InputCall::Kind::Key, .id = 0, .screen = {}, .key = key});
  pendingKeys_ |= Bit(key);
}

void Input::ReportAppShown(bool shown) {
  if (observer_) observer_({.kind = InputCall::Kind::AppShown, .id = 0, .screen = {}, .key = {}, .shown = shown});
  appShownReports_.push_back(shown);
}

bool Input::WasPressed(Key key) const { return (frameKeys_ & Bit(key)) != 0; }

void Input::BeginFrame() {
  frameKeys_ = pendingKeys_;
  pendingKeys_ = 0;
}

std::vector<bool> Input::TakeAppShownReports() {
  std::vector<bool> out;
  out.swap(appShownReports_);
  return out;
}

Vec2 Input::pointerPosition() const { return contacts_.empty() ? lastPointer_ : contacts_.front().screen; }

}  // namespace engine
