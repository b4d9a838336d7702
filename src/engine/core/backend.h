#pragma once
// One platform interface, one implementation per target (a desktop window,
// headless, later the browser). The game never sees which one runs.
#include <string>

#include "engine/core/math.h"
#include "engine/core/status.h"

namespace engine {

class Input;
class Painter;
class AudioOutput;

class Backend {
 public:
  virtual ~Backend() = default;
  // Reads the platform's events into `input`. Returns false when the user
  // asked to quit (closed the window).
  virtual bool PumpEvents(Input& input) = 0;
  // The drawable size in pixels.
  virtual Vec2 ScreenSize() const = 0;
  // A painter for this frame, or nullptr when nothing is drawn.
  virtual Painter* BeginFrame() = 0;
  virtual void EndFrame() = 0;
  // Where sound goes; nullptr for silence.
  virtual AudioOutput* Audio() { return nullptr; }
  virtual bool SupportsVibration() const { return false; }
  virtual void Vibrate(int /*milliseconds*/) {}
  // Writes the last drawn frame as PNG; refused when nothing was drawn or
  // the backend draws no picture.
  virtual Status SaveScreenshot(const std::string& path) { return Status::Failed(path + ": nothing is drawn here"); }
  // Wall clock for pacing the real-time loop only; game logic never reads it.
  virtual double PacingClockSeconds() = 0;
  virtual void SleepSeconds(double /*seconds*/) {}
  // The user's writable data folder (saves, analytics), ending in a separator.
  virtual std::string UserDataFolder() const = 0;
  // Where image files named relatively are read from: the runtime's assets
  // folder, handed over once the runtime holds the backend.
  virtual void SetAssetsFolder(const std::string& /*folder*/) {}
};

}  // namespace engine
