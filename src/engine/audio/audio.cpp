#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/services/feedback_sequence.h"

namespace engine {

Audio::~Audio() { SetOutput(nullptr); }

void Audio::SetOutput(AudioOutput* output) {
  if (output == output_) return;
  if (output_) output_->Stop();
  output_ = nullptr;
  mixer_.Clear();  // nothing pulls now
  maker_.reset();  // nor will anything play what it would make
  if (!output) return;
  for (const auto& [id, s] : sources_) mixer_.SetSource(id, s.volume, s.mute);
  if (!output->Start(*this)) {
    Log::Warning("the sound output did not start; sound is off");
    mixer_.Clear();
    return;
  }
  output_ = output;
  // An output that keeps game time makes each clip, as floats, before its
  // first play; a device's plays 16-bit clips made ahead on their own thread.
  if (output->KeepsGameTime()) return;
  maker_ = std::make_unique<ClipMaker>();
  clips_.ForEach([this](const AudioClipPtr& clip) { maker_->Make(clip); });
}

AudioClipPtr Audio::Clip(const std::string& name) {
  AudioClipPtr clip = clips_.Get(name);
  if (maker_) maker_->Make(clip);
  return clip;
}

void Audio::AfterFrame(double seconds) {
  if (output_) output_->AfterFrame(seconds);
}

Audio::VoiceId Audio::StartVoice(SourceId source, AudioClipPtr clip, float gain, bool loop) {
  const VoiceId id = nextVoice_++;
  if (!output_ || !clip) return id;
  if (output_->KeepsGameTime())
    clip->samples.get();  // exactly as made, before the play
  else if (clip->lengthSeconds() <= kLongClipSeconds)
    clip->samples.MakeForPlaying();  // made here unless the maker got there first
  else
    maker_->Make(clip);  // a clip that did not come from the library
  mixer_.Start({.id = id, .source = source, .clip = std::move(clip), .gain = gain, .loop = loop});
  return id;
}

void Audio::StopVoice(VoiceId voice) {
  if (output_) mixer_.StopVoice(voice);
}

void Audio::StopSource(SourceId source) {
  sources_.erase(source);
  if (output_) mixer_.StopSource(source);
}

void Audio::SetSourceState(SourceId source, float volume, bool mute) {
  sources_[source] = {volume, mute};
  if (output_) mixer_.SetSource(source, volume, mute);
}

void Audio::Record(std::string clip, std::string source, bool muted, bool oneShot) {
  // At 65536 records the oldest 32768 go in one erase, so the rest are not shifted on every play.
  if (records_.size() >= kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
  records_.push_back({std::move(clip), std::move(source), muted, oneShot, NextFeedbackSequence()});
}

std::vector<AudioPlayRecord> Audio::TakeRecords() {
  std::vector<AudioPlayRecord> out;
  out.swap(records_);
  return out;
}

}  // namespace engine
