#pragma once
// The interface event system: the one drain of engine::Input per frame. It
// runs before every other component (and before TouchInput), so the interface
// works whether or not the board's input root is enabled.
//
// A pointer that goes down on an element that takes touches belongs to the
// interface until it lifts: it presses the button or toggle under it (if that
// can click), and clicks it when it comes up over the same one; one that
// cannot click is not pressed, and a release over it is refused. Every other
// pointer event is handed to the board through TakeBoardEvents(), in the same
// frame only: events nobody takes are dropped at the next pump.
//
// One is made on demand (Ensure) by the first Canvas or TouchInput; when a
// world holds several, only the first active one pumps.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_registry.h"
#include "engine/input/input.h"

namespace engine {

class World;
class Clickable;

class UIEventSystem : public Component {
 public:
  static constexpr int kUpdateOrder = -2'000'000;

  static UIEventSystem* Find(World& world);    // the active one that pumps
  static UIEventSystem& Ensure(World& world);  // finds one or makes one

  // The events of the last pump that the interface did not keep; empty when
  // that pump was not in the current frame.
  std::vector<PointerEvent> TakeBoardEvents();
  bool pumpedThisFrame() const;
  std::uint64_t pumpCount() const { return pumps_; }
  bool OwnsPointer(int id) const;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;  // also lets go of every press without a click
  int UpdateOrder() const override { return kUpdateOrder; }

 private:
  struct Press {
    int id = 0;
    Handle<Clickable> target;  // empty: a touch on a blocking element
    bool held = false;         // the target could click and shows itself pressed
  };
  void Down(const PointerEvent& e, Vec2 screenSize);
  void Up(const PointerEvent& e, Vec2 screenSize);

  std::vector<Press> presses_;
  std::vector<PointerEvent> board_;
  std::int64_t pumpedFrame_ = -1;
  std::uint64_t pumps_ = 0;
  LiveEntry<UIEventSystem> live_;
};

}  // namespace engine
