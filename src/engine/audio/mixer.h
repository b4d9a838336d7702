#pragma once
// The software mixer. The game thread sends commands (start a voice, stop
// voices, change a source's volume or mute); the thread that pulls sound
// applies them at the start of each pull and mixes. The two meet only at a
// mutex held for a push or a swap, so neither waits on the other's work.
//
// Voices and sources are known by id only: the mixer never points at a
// component, so a destroyed source cannot leave it dangling.
//
// The mix: every voice at its gain x its source's volume, added up. Voices of
// one clip that first sound in the same pull start on the same sample, so k
// of them would add up to k times one (a clear of five items, five times as
// loud as one); each of them plays at 1 / sqrt(k) instead, which is how loud
// k plays at slightly different moments come out. The sum then goes through
// the limiter (limiter.h), so what goes out stays below full scale.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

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

  // Pulling thread: writes `frames` interleaved stereo frames, limited and
  // clamped to [-1, 1]. A muted source's voices advance silently.
  void Mix(float* stereo, std::size_t frames);

  // As of the end of the last pull; any thread.
  std::size_t voiceCount() const { return voiceCount_.load(std::memory_order_relaxed); }
  std::uint64_t mixedFrames() const { return mixedFrames_.load(std::memory_order_relaxed); }

  // How loud the mix has been since the mixer was made.
  struct Levels {
    float sumPeak = 0;                // the loudest sample of the voices' sum, before the limiter
    std::uint64_t sumOvers = 0;       // samples of that sum at or past full scale: they would have clipped
    float outputPeak = 0;             // the loudest sample handed out
    std::uint64_t clipped = 0;        // samples handed out at full scale (0 while the limiter holds)
    std::uint64_t limitedFrames = 0;  // frames that came in above the limiter's threshold
  };
  // As of the end of the last pull; any thread.
  Levels levels() const;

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
    bool ended = false;    // a one-shot past its last frame
    bool sounded = false;  // has been mixed into a pull
    float share = 1;       // 1 / sqrt(k) of k voices of its clip that started together
  };
  struct SourceState {
    float volume = 1;
    bool mute = false;
  };

  void Push(Command command);
  void Apply(const Command& command);
  void ShareCoherentStarts();
  void Master(float* stereo, std::size_t frames);

  std::mutex mutex_;
  std::vector<Command> pending_;  // guarded by mutex_

  // Pulling thread only.
  std::vector<Command> applying_;
  std::vector<Voice> voices_;
  std::unordered_map<SourceId, SourceState> sources_;
  std::vector<std::pair<const AudioClip*, int>> starting_;  // clips first sounding in this pull
  Limiter limiter_{kAudioSampleRate};

  std::atomic<std::size_t> voiceCount_{0};
  std::atomic<std::uint64_t> mixedFrames_{0};
  std::atomic<float> sumPeak_{0}, outputPeak_{0};
  std::atomic<std::uint64_t> sumOvers_{0}, clipped_{0}, limitedFrames_{0};
};

}  // namespace engine
