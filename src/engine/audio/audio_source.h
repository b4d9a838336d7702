#pragma once
// A component that plays clips through the Audio service: its own clip with
// Play/Stop (music), and any number of overlapping one-shots that never stop
// or queue behind what it already plays. Muting silences every voice of the
// source without stopping it; plays on a muted source still count as played.
// The source's voices stop when it is disabled or destroyed.
#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Scene settings. Clip and loop take effect at the next Play.
  void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  const AudioClipPtr& clip() const { return clip_; }
  void SetVolume(float volume);  // 0 to 1, applies at once to every voice
  float volume() const { return volume_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // Plays the clip when the component starts and whenever it is enabled again.
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetMute(bool mute);
  bool mute() const { return mute_; }

  // A new voice of `clip` at volume x volumeScale, mixed over the rest.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  // (Re)starts the source's own clip from its beginning.
  void Play();
  // Stops the source's own clip; one-shots play out.
  void Stop();
  // Whether the own clip is playing, by game time: a loop until Stop, a single
  // play for the clip's length.
  bool isPlaying() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  Audio* Service();
  bool Playable(const AudioClipPtr& clip, const char* what) const;
  void StopAll();

  AudioClipPtr clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool mute_ = false;

  Audio* audio_ = nullptr;  // the service this source registered with; outlives the world
  Audio::VoiceId mainVoice_ = 0;
  bool mainLoops_ = false;
  double mainEndsAt_ = 0;  // unscaled time
};

}  // namespace engine
