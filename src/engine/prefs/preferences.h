#pragma once
// The key-value preference store of integers. Reads of an absent key give 0.
// Writes are kept in memory at once and persisted at the end of the frame
// (one disk write per frame at most, however many keys changed).
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/file_layer.h"

namespace engine {

class Preferences {
 public:
  Preferences() = default;  // in memory only
  // Backed by a JSON file (see prefs_file.h); starts from its usable values,
  // or empty when it is missing or unusable as a whole. A lock that cannot be
  // taken is reported once.
  static std::unique_ptr<Preferences> OpenFile(std::string path);
  static std::unique_ptr<Preferences> OpenFile(std::string path, std::shared_ptr<FileLayer> files);
  ~Preferences();  // writes pending changes
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Persists pending changes; the runtime calls it at the end of each frame.
  // A failed write is reported once (logged, or told to the user on stderr
  // while the log is off) and tried again at the next call.
  void FlushIfDirty();
  // Why the latest write failed; empty once one has succeeded (or none failed).
  const std::string& saveProblem() const { return saveProblem_; }
  bool dirty() const { return dirty_; }
  const std::map<std::string, int>& values() const { return values_; }
  // The file behind the store; empty when it lives in memory only.
  const std::string& path() const { return path_; }

 private:
  std::map<std::string, int> values_;
  bool dirty_ = false;
  std::string path_;
  std::shared_ptr<FileLayer> files_;  // null: nothing is written
  std::string saveProblem_;
  bool lockProblemTold_ = false;

  void TellLockProblem(const std::string& problem);
};

}  // namespace engine
