#pragma once
// Sound in the page: a WebAudio context whose script processor pulls the
// engine's mix (Audio::Mix) on the page's thread, between frames. Browsers
// keep a context suspended until the player touches the page, so the
// backend calls Resume() from every press (it does nothing once running).
#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

class WebAudioOutput final : public AudioOutput {
 public:
  // nullptr when the page has no WebAudio.
  static std::unique_ptr<WebAudioOutput> Open();
  ~WebAudioOutput() override;

  bool Start(Audio& audio) override;
  void Stop() override;
  static void Resume();
};

}  // namespace engine
