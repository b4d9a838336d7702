#include "engine/prefs/preferences.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"

namespace engine {
namespace {

// The game runs with its log off: the player must still hear of it.
void Tell(const std::string& message) {
  if (Log::Enabled())
    Log::Warning(message);
  else
    ReportToUser(message);
}

}  // namespace

std::unique_ptr<Preferences> Preferences::OpenFile(std::string path) {
  return OpenFile(std::move(path), PlatformFiles());
}

std::unique_ptr<Preferences> Preferences::OpenFile(std::string path, std::shared_ptr<FileLayer> files) {
  if (!files) files = PlatformFiles();
  auto prefs = std::make_unique<Preferences>();
  PrefsFileLoad load = LoadPrefsFile(*files, path);
  prefs->values_ = std::move(load.values);
  prefs->path_ = std::move(path);
  if (load.writable) prefs->files_ = std::move(files);
  // The usable values replace the file that had unusable ones at the first flush.
  prefs->dirty_ = load.repaired && prefs->files_;
  prefs->TellLockProblem(load.lockProblem);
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
  const PrefsFileWrite write = WritePrefsFile(*files_, path_, values_);
  TellLockProblem(write.lockProblem);
  if (write.written.ok) {
    dirty_ = false;
    saveProblem_.clear();
    return;
  }
  // Stays dirty so the next frame tries again; one report per run of failures.
  if (saveProblem_.empty()) {
    Tell("could not write preferences file '" + path_ + "' (" + write.written.error + "); will retry");
  }
  saveProblem_ = write.written.error;
}

void Preferences::TellLockProblem(const std::string& problem) {
  // Once a run: a missing lock stays missing, frame after frame.
  if (problem.empty() || lockProblemTold_) return;
  lockProblemTold_ = true;
  Tell("preferences file '" + path_ + "': " + problem +
       "; saving without it, each save still whole, but two copies of the game on this file may undo each "
       "other's changes");
}

}  // namespace engine
