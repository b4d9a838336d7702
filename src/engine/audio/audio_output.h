#pragma once
// What a backend provides to make sound: a device that, once started, pulls
// mixed frames from the Audio service on its own thread.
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
};

}  // namespace engine
