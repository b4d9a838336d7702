/*
 * Looks a name up in the cache, then as a WAV file, then as a synthesised clip, each step tried
 * only when the one before gave nothing.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/clip_synth.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/prefs/file_layer.h"
#include "engine/resources/resources.h"

namespace engine {

AudioClipPtr ClipLibrary::Get(const std::string& name) {
  if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
  AudioClipPtr clip;
  if (resources_ && !resources_->assetsFolder().empty()) {
    const std::string path = resources_->PathOf("sounds/" + name + ".wav");
    if (PlatformFiles()->Exists(path)) clip = LoadWavFile(path, name);
  }
  if (!clip) clip = SynthesizeClip(name);
  if (!clip) Log::Warning("no sound named '" + name + "'");
  // A name keeps its first answer, even if the assets folder is changed later.
  clips_.emplace(name, clip);
  return clip;
}

}  // namespace engine
