#pragma once
// Sound out through SDL's default playback device.
#include <memory>
#include <mutex>

#include "engine/audio/audio_output.h"

struct SDL_Thread;

namespace engine::sdl {

// Opens the device for float stereo at the mixer's rate, paused until an Audio
// service starts it (Audio::SetOutput). Without a usable device (no driver,
// SDL_AUDIODRIVER naming one that is not there) it logs one warning and
// returns nullptr: the game then runs silent. Destroy the output before
// SDL_Quit.
std::unique_ptr<AudioOutput> OpenAudioOutput();

// The same device, opened on a thread of its own once BeginOpening is called:
// finding a sound server or a card can take a tenth of a second, which the
// first frame need not wait for. The output can be handed to the Audio
// service at once; what is started on it plays once the device is open.
// Without a device the player is told in one line (whether or not the logger
// is on) and the game runs silent. Call BeginOpening only after SDL's video
// subsystem has started; destroying the output waits for the opening to end.
class BackgroundAudioOutput final : public AudioOutput {
 public:
  BackgroundAudioOutput() = default;
  ~BackgroundAudioOutput() override;
  BackgroundAudioOutput(const BackgroundAudioOutput&) = delete;
  BackgroundAudioOutput& operator=(const BackgroundAudioOutput&) = delete;

  // Later calls do nothing. On the thread that owns the output.
  void BeginOpening();
  bool Start(Audio& audio) override;
  void Stop() override;
  // Waits for the opening begun by BeginOpening to end, the device open or
  // not. On the thread that owns the output.
  void FinishOpening();
  // Whether a device is open and hands its pulls to an Audio service: never
  // once stopped, until started again.
  bool pulling();

 private:
  static int Run(void* self);
  void OpenDevice();

  std::mutex mutex_;
  std::unique_ptr<AudioOutput> device_;  // under mutex_
  Audio* audio_ = nullptr;               // under mutex_
  SDL_Thread* opener_ = nullptr;
  bool opening_ = false;
};

}  // namespace engine::sdl
