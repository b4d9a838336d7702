#pragma once
// The key-value preference store of integers. Reads of an absent key give 0.
// Writes are kept in memory at once and persisted at the end of the frame
// (one disk write per frame at most, however many keys changed).
#include <map>
#include <string>

namespace engine {

class Preferences {
 public:
  Preferences() = default;  // in memory only

  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Persists pending changes; the runtime calls it at the end of each frame.
  void FlushIfDirty();
  bool dirty() const { return dirty_; }
  const std::map<std::string, int>& values() const { return values_; }

 private:
  std::map<std::string, int> values_;
  bool dirty_ = false;
};

}  // namespace engine
