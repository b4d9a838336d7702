#pragma once
// The sound service: clips by name, the mixer that audio sources play into,
// the backend's output that pulls the mix, and a record of every play.
//
// Without an output (headless runs, tests, no sound device) nothing is mixed:
// every play is recorded and its voice is dropped at once, so memory stays
// flat however long the run. Sources still answer isPlaying() from game time.
// Nor is any clip's sound made then: a clip's length is known without its
// samples, and nothing else of it is read.
//
// With a device's output, the samples of every clip handed out are made on a
// thread of their own, shortest first (ClipMaker), as 16-bit PCM where the
// clip's recipe can make it (half the memory; the device plays no finer). A
// voice of a short clip that is not made yet makes it on the spot, so effects
// are never late; a long clip's voice (the music) waits silently in the mixer
// until its samples are there. An output that keeps game time (a capture)
// makes each clip as floats, exactly as its recipe draws it, before its first
// play.
// Game logic never sees the difference: plays, records and isPlaying() go by
// game time alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/clip_maker.h"
#include "engine/audio/mixer.h"

namespace engine {

// One play of a clip, kept for tests and scripted play.
struct AudioPlayRecord {
  std::string clip;            // the clip's name
  std::string source;          // the name of the source's object
  bool muted = false;          // the source was muted: the play was silent
  bool oneShot = true;         // false for a source playing its own clip
  std::uint64_t sequence = 0;  // shared with the other recorded feedback
};

class Audio {
 public:
  using VoiceId = Mixer::VoiceId;
  using SourceId = Mixer::SourceId;

  // Keeps at most this many records; the older half goes when it is full.
  static constexpr std::size_t kMaxRecords = 1 << 16;
  // A clip longer than this may start late, once made apart; a shorter one is
  // made on the spot when a voice needs it (a few milliseconds at most).
  static constexpr double kLongClipSeconds = 2.0;

  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Connects the backend's output (nullptr disconnects). The previous output
  // is stopped first. An output that fails to start leaves the service silent.
  void SetOutput(AudioOutput* output);
  bool hasOutput() const { return output_ != nullptr; }

  // The output's pull, on its own thread.
  void Mix(float* stereo, std::size_t frames) { mixer_.Mix(stereo, frames); }
  std::size_t voiceCount() const { return mixer_.voiceCount(); }
  std::uint64_t mixedFrames() const { return mixer_.mixedFrames(); }
  // How loud the mix has been, before and after its limiter.
  Mixer::Levels levels() const { return mixer_.levels(); }
  // The runtime, once a frame is done: an output that keeps game time pulls
  // this much sound now.
  void AfterFrame(double seconds);

  AudioClipPtr Clip(const std::string& name);
  // Where clips are looked for before the built-in sounds (ClipLibrary).
  void SetAssets(const Resources* resources) { clips_.SetAssets(resources); }

  // Used by AudioSource (game thread).
  VoiceId StartVoice(SourceId source, AudioClipPtr clip, float gain, bool loop);
  void StopVoice(VoiceId voice);
  void StopSource(SourceId source);
  void SetSourceState(SourceId source, float volume, bool mute);
  void Record(std::string clip, std::string source, bool muted, bool oneShot);

  const std::vector<AudioPlayRecord>& records() const { return records_; }
  std::vector<AudioPlayRecord> TakeRecords();

 private:
  struct SourceState {
    float volume = 1;
    bool mute = false;
  };

  AudioOutput* output_ = nullptr;
  Mixer mixer_;
  ClipLibrary clips_;
  // Only while an output is connected: nothing is made that cannot be heard.
  std::unique_ptr<ClipMaker> maker_;
  // The game's view of every registered source, handed to an output that
  // connects later so that a muted source stays muted.
  std::unordered_map<SourceId, SourceState> sources_;
  std::vector<AudioPlayRecord> records_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
