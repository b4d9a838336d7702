/*
 * Loads JSON assets through the platform's file layer and caches each outcome by name, failures
 * included. A repeated LoadJson therefore neither reads the file nor logs again, and ProblemOf
 * answers from the same cache without loading.
 */
#include "engine/resources/resources.h"

#include "engine/prefs/file_layer.h"
#include "engine/resources/json_words.h"
#include "engine/services/app_info.h"

namespace engine {

// The data tables are a few kilobytes; a file far past that is not one.
constexpr std::size_t kMaxAssetTableBytes = 4u << 20;

std::string Resources::PathOf(const std::string& relative) const { return JoinPath(assetsFolder_, relative); }

std::string Resources::FileOf(const std::string& name) const { return PathOf(name + ".json"); }

Result<Json> Resources::LoadJson(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  // The reference stays good if other names are added, since std::map does not move its entries.
  auto& slot = cache_[name];
  const std::string file = FileOf(name);
  std::string text;
  // A failed read passes on its kind as well as its words; a syntax error gives words only.
  if (const Status read = PlatformFiles()->Read(file, text, kMaxAssetTableBytes); !read.ok) {
    slot = Result<Json>::Failed("cannot be read: " + ReadErrorWords(read, kMaxAssetTableBytes), read.kind);
  } else if (JsonParse parsed = ParseJson(text); parsed.ok()) {
    slot = Result<Json>::Done(std::move(parsed.value));
  } else {
    slot = Result<Json>::Failed("is not valid JSON: " + JsonSyntaxWords(parsed.syntax, text));
  }
  if (!slot.ok) Log::Warning("asset '" + name + "' (" + file + ") " + slot.error);
  return slot;
}

std::string Resources::ProblemOf(const std::string& name) const {
  const auto it = cache_.find(name);
  return it == cache_.end() ? std::string() : it->second.error;
}

}  // namespace engine
