#pragma once
// The software mixer. The game thread sends commands (start a voice, stop
// voices, change a source's volume or mute); the thread that pulls sound
// applies them at the start of each pull and mixes. The two meet only at a
// mutex held for a push or a swap, so neither waits on the other's work.
//
// Voices and sources are known by id only: the mixer never points at a
// component, so a destroyed source cannot leave it dangling.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Mixer {
 public:
  using VoiceId = std::uint64_t;
  using SourceId = std::uint64_t;

  struct VoiceStart {
    VoiceId id = 0;
    SourceId source = 0;
    AudioClipPtr clip{};
    float gain = 1;  // on top of the source's volume
    bool loop = false;
  };

  // Game thread.
  void Start(VoiceStart voice);
  void StopVoice(VoiceId voice);
  // Stops the source's voices and forgets its settings.
  void StopSource(SourceId source);
  void SetSource(SourceId source, float volume, bool mute);
  // Drops every voice, source and pending command. Only while nothing pulls.
  void Clear();

  // Pulling thread: writes `frames` interleaved stereo frames, clamped to
  // [-1, 1]. A muted source's voices advance silently.
  void Mix(float* stereo, std::size_t frames);

  // As of the end of the last pull; any thread.
  std::size_t voiceCount() const { return voiceCount_.load(std::memory_order_relaxed); }
  std::uint64_t mixedFrames() const { return mixedFrames_.load(std::memory_order_relaxed); }

 private:
  enum class Op { Start, StopVoice, StopSource, SetSource };
  struct Command {
    Op op = Op::Start;
    VoiceStart voice{};    // Start
    std::uint64_t id = 0;  // StopVoice: voice; StopSource, SetSource: source
    float volume = 1;
    bool mute = false;
  };
  struct Voice {
    VoiceStart start;
    std::size_t frame = 0;
    bool ended = false;  // a one-shot past its last frame
  };
  struct SourceState {
    float volume = 1;
    bool mute = false;
  };

  void Push(Command command);
  void Apply(const Command& command);

  std::mutex mutex_;
  std::vector<Command> pending_;  // guarded by mutex_

  // Pulling thread only.
  std::vector<Command> applying_;
  std::vector<Voice> voices_;
  std::unordered_map<SourceId, SourceState> sources_;

  std::atomic<std::size_t> voiceCount_{0};
  std::atomic<std::uint64_t> mixedFrames_{0};
};

}  // namespace engine
