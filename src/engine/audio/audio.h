#pragma once
// Sound: clips, one-shot mixing, the backend's output. (Filled in by the audio work.)
namespace engine {
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};
class Audio {};
}  // namespace engine
