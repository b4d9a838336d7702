#pragma once
// The window's vibration: the first rumble-capable device found, an SDL
// haptic device or a game controller with rumble. Nothing is looked for, and
// neither SDL subsystem is started, until the game first asks; the answer is
// then kept (a device plugged in later is not seen). Every failure reads as
// "cannot vibrate", and a search that finds nothing stops the subsystems again.
#include <memory>

namespace engine::sdl {

class Rumble {
 public:
  Rumble();
  ~Rumble();
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;

  bool Available();
  void Play(int milliseconds);

 private:
  struct Device;
  bool probed_ = false;
  bool failureReported_ = false;
  std::unique_ptr<Device> device_;  // null: nothing can vibrate
};

}  // namespace engine::sdl
