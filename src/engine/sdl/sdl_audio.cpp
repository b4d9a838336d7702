#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstring>
#include <mutex>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/sdl/subsystems.h"

namespace engine::sdl {
namespace {

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the audio thread
    StopSubsystems(SDL_INIT_AUDIO);
  }
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool Open() {
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: short enough for taps, long enough not to starve
    want.callback = &SdlAudioOutput::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return device_ != 0;
  }

  bool Start(Audio& audio) override {
    SDL_LockAudioDevice(device_);
    audio_ = &audio;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Stop() override {
    SDL_PauseAudioDevice(device_, 1);
    // The callback runs under the device lock, so once we hold it none runs.
    SDL_LockAudioDevice(device_);
    audio_ = nullptr;
    SDL_UnlockAudioDevice(device_);
  }

 private:
  static void Pull(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    if (self->audio_) {
      float* out = reinterpret_cast<float*>(stream);
      self->audio_->Mix(out, frames);
    } else {
      std::memset(stream, 0, static_cast<std::size_t>(bytes));
    }
  }

  SDL_AudioDeviceID device_ = 0;
  Audio* audio_ = nullptr;  // touched only under the device lock
};

// nullptr with the reason in `error` when no device can be opened.
std::unique_ptr<AudioOutput> TryOpen(std::string& error) {
  if (!StartSubsystems(SDL_INIT_AUDIO)) {
    error = SDL_GetError();
    return nullptr;
  }
  auto output = std::make_unique<SdlAudioOutput>();  // its destructor quits the subsystem again
  if (!output->Open()) {
    error = SDL_GetError();
    return nullptr;
  }
  return output;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  std::string error;
  std::unique_ptr<AudioOutput> output = TryOpen(error);
  if (!output) Log::Warning("no sound: " + error);
  return output;
}

BackgroundAudioOutput::~BackgroundAudioOutput() { FinishOpening(); }  // then the device closes

void BackgroundAudioOutput::FinishOpening() {
  if (opener_) SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
}

bool BackgroundAudioOutput::pulling() {
  const std::lock_guard lock(mutex_);
  return device_ && audio_;
}

void BackgroundAudioOutput::BeginOpening() {
  if (opening_) return;
  opening_ = true;
  // SDL's own thread: SDL frees what it keeps for it (its error text) when it ends.
  opener_ = SDL_CreateThread(&BackgroundAudioOutput::Run, "sound device", this);
  if (!opener_) OpenDevice();  // no thread to be had: open it here
}

bool BackgroundAudioOutput::Start(Audio& audio) {
  const std::lock_guard lock(mutex_);
  audio_ = &audio;
  return !device_ || device_->Start(audio);
}

void BackgroundAudioOutput::Stop() {
  const std::lock_guard lock(mutex_);
  audio_ = nullptr;  // a device opened from now on stays paused
  if (device_) device_->Stop();
}

int BackgroundAudioOutput::Run(void* self) {
  static_cast<BackgroundAudioOutput*>(self)->OpenDevice();
  return 0;
}

void BackgroundAudioOutput::OpenDevice() {
  std::string error;
  std::unique_ptr<AudioOutput> device = TryOpen(error);
  // The game may have switched its logger off by now; the player is told all
  // the same.
  if (!device) ReportToUser("no sound: " + error);
  const std::lock_guard lock(mutex_);
  device_ = std::move(device);
  if (device_ && audio_) device_->Start(*audio_);
}

}  // namespace engine::sdl
