/*
 * Keeps the preferences in a map that is loaded once on opening. Setters and deletions touch only
 * the map and the dirty flag, and FlushIfDirty writes the whole map out. A store without a file
 * layer takes the same path but drops the flag instead of writing.
 */
#include "engine/prefs/preferences.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"

namespace engine {

std::unique_ptr<Preferences> Preferences::OpenFile(std::string path) {
  return OpenFile(std::move(path), DiskFileLayer());
}

std::unique_ptr<Preferences> Preferences::OpenFile(std::string path, std::shared_ptr<FileLayer> files) {
  if (!files) files = DiskFileLayer();
  auto prefs = std::make_unique<Preferences>();
  // Loading still needs path, so it is moved into the store only afterwards.
  PrefsFileLoad load = LoadPrefsFile(*files, path);
  prefs->values_ = std::move(load.values);
  prefs->path_ = std::move(path);
  // When an unusable file could not be moved aside, files_ stays null, so later flushes never
  // overwrite it.
  if (load.writable) prefs->files_ = std::move(files);
  return prefs;
}

Preferences::~Preferences() { FlushIfDirty(); }

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  // Setting the value a key already has still marks the store dirty.
  values_[key] = value;
  dirty_ = true;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key causes no write.
  if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

void Preferences::FlushIfDirty() {
  if (!dirty_) return;
  if (!files_) {
    dirty_ = false;
    return;
  }
  const std::string error = WritePrefsFile(*files_, path_, values_);
  if (error.empty()) {
    dirty_ = false;
    saveProblem_.clear();
    return;
  }
  // Stays dirty so the next frame tries again; one report per run of failures.
  if (saveProblem_.empty()) {
    const std::string message = "could not write preferences file '" + path_ + "' (" + error + "); will retry";
    // The game runs with its log off: the player must still hear of it.
    if (Log::Enabled())
      Log::Warning(message);
    else
      ReportToUser(message);
  }
  saveProblem_ = error;
}

}  // namespace engine
