#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the audio thread
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  auto output = std::make_unique<SdlAudioOutput>();  // its destructor quits the subsystem again
  if (!output->Open()) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  return output;
}

}  // namespace engine::sdl
