/*
 * Turns a component's plays into voices of the Audio service and answers isPlaying from the clock
 * rather than from the mixer. A play first passes Playable, then gets the service through Service,
 * which registers the source on first use, and is recorded before its voice starts. Disabling or
 * destroying the source ends its voices and its registration, so the next play registers anew.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {
double Now(const Services& services) { return services.time ? services.time->unscaledTime : 0.0; }
}  // namespace

Audio* AudioSource::Service() {
  if (!audio_ && services().audio) {
    audio_ = services().audio;
    audio_->SetSourceState(instanceId(), volume_, mute_);
  }
  return audio_;
}

void AudioSource::SetVolume(float volume) {
  // Infinity and NaN both become 0, so an infinite volume is silent rather than clamped to 1.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (audio_) audio_->SetSourceState(instanceId(), volume_, mute_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (audio_) audio_->SetSourceState(instanceId(), volume_, mute_);
}

bool AudioSource::Playable(const AudioClipPtr& clip, const char* what) const {
  if (!clip) {
    Log::Warning(std::string(what) + " on '" + gameObject().name() + "' without a clip");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string(what) + " on the inactive audio source of '" + gameObject().name() + "'");
    return false;
  }
  return true;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!Playable(clip, "PlayOneShot")) return;
  Audio* audio = Service();
  if (!audio) return;
  // Only the lower end is bounded: a scale above 1 passes through as a louder gain.
  const float gain = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  audio->Record(clip->name, gameObject().name(), mute_, true);
  audio->StartVoice(instanceId(), std::move(clip), gain, false);
}

void AudioSource::Play() {
  if (!Playable(clip_, "Play")) return;
  Audio* audio = Service();
  if (!audio) return;
  if (mainVoice_) audio->StopVoice(mainVoice_);
  audio->Record(clip_->name, gameObject().name(), mute_, false);
  // The loop flag and end time are fixed here, so a later SetLoop or SetClip does not alter what
  // isPlaying says of this play. A 1.5 s clip started at 10.0 ends at 11.5.
  mainVoice_ = audio->StartVoice(instanceId(), clip_, 1.0f, loop_);
  mainLoops_ = loop_;
  mainEndsAt_ = Now(services()) + clip_->lengthSeconds();
}

void AudioSource::Stop() {
  if (mainVoice_ && audio_) audio_->StopVoice(mainVoice_);
  mainVoice_ = 0;
}

// Voice ids count up from 1, which leaves 0 to mean no voice.
bool AudioSource::isPlaying() const { return mainVoice_ && (mainLoops_ || Now(services()) < mainEndsAt_); }

void AudioSource::StopAll() {
  if (audio_) audio_->StopSource(instanceId());
  audio_ = nullptr;  // registers again, with its current settings, at the next play
  mainVoice_ = 0;
}

void AudioSource::Start() {
  if (playOnAwake_) Play();
}

void AudioSource::OnEnable() {
  // The first enable comes before the scene's settings are set; Start plays then.
  if (started() && playOnAwake_) Play();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::OnDestroy() { StopAll(); }

}  // namespace engine
