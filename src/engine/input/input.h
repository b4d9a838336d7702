#pragma once
// Raw input as the backend (or a test) delivers it: mouse and touch alike,
// each contact a finger id with a screen position in pixels (origin top-left,
// y down), which the touch facility turns into finger reports; key presses;
// and whether the app is shown (window minimised or not, focus).
//
// Keys: a press delivered before frame N (by PumpEvents, or by a test between
// frames) reads true in frame N's updates and is cleared at the end of frame
// N. A press delivered during a frame counts for the next one.
#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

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

// One call into Input as it was made, for a recorder to write down and a
// replay to make again.
struct InputCall {
  enum class Kind { Press, Move, Release, Key, AppShown };
  Kind kind = Kind::Press;
  int id = 0;          // Press, Move, Release
  Vec2 screen;         // Press, Move
  Key key{};           // Key
  bool shown = false;  // AppShown
};

class Input {
 public:
  // Hears every call below as it is made, including those that change
  // nothing (a release of a finger that is not down).
  void SetObserver(Callback<void(const InputCall&)> observer) { observer_ = std::move(observer); }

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

  void PressKey(Key key);
  bool WasPressed(Key key) const;
  // The runtime calls these around each frame: presses delivered so far
  // become this frame's, and are forgotten when it ends.
  void BeginFrame();
  void EndFrame() { frameKeys_ = 0; }

  // The app was hidden (false) or shown again (true); the runtime hands the
  // reports, in order, to the social SDK at the start of the next frame.
  void ReportAppShown(bool shown);
  std::vector<bool> TakeAppShownReports();

 private:
  void MoveContact(int id, Vec2 screen);

  std::vector<PointerEvent> events_;
  std::vector<Contact> contacts_;
  Vec2 lastPointer_;
  Vec2 screenSize_{540, 960};
  std::uint32_t pendingKeys_ = 0;  // one bit per Key
  std::uint32_t frameKeys_ = 0;
  std::vector<bool> appShownReports_;
  Callback<void(const InputCall&)> observer_;
};

}  // namespace engine
