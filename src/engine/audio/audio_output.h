#pragma once
// What a backend provides to make sound: a device that, once started, pulls
// mixed frames from the Audio service on its own thread; or an output that
// keeps game time instead (a capture to a file), pulled after every frame.
namespace engine {

class Audio;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts pulling from `audio` (Audio::Mix). False when it cannot run; the
  // service then stays silent.
  virtual bool Start(Audio& audio) = 0;
  // Returns only when no pull is running and none will start.
  virtual void Stop() = 0;

  // An output that keeps game time rather than a device's clock: the runtime
  // tells it the length of every frame once the frame is done (AfterFrame),
  // and it pulls that much sound then, on the game's thread. Every clip is
  // made before its first play, so nothing starts late and the same run
  // gives the same sound. A device's output answers false and ignores the
  // frames.
  virtual bool KeepsGameTime() const { return false; }
  virtual void AfterFrame(double /*seconds*/) {}
};

}  // namespace engine
