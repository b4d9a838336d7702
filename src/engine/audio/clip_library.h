#pragma once
// Clips by name, made once and shared: "sounds/<name>.wav" in the assets
// folder when there is one (a designer's recording replaces the built-in
// sound), otherwise the synthesised clip of that name.
#include <map>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class Resources;

class ClipLibrary {
 public:
  // Where designers' recordings are looked for; nullptr (or an empty assets
  // folder): only the built-in sounds.
  void SetAssets(const Resources* resources) { resources_ = resources; }
  // nullptr with one warning for a name that is neither a file nor a built-in
  // sound; the answer is kept, so the warning comes once.
  AudioClipPtr Get(const std::string& name);
  // Every clip handed out so far.
  template <class F>
  void ForEach(F&& visit) const {
    for (const auto& [name, clip] : clips_)
      if (clip) visit(clip);
  }

 private:
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  const Resources* resources_ = nullptr;
};

}  // namespace engine
