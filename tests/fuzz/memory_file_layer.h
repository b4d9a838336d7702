/*
 * Keeps whole files as strings in a map keyed by path, so a target can plant an input, run the
 * preference code over it and compare the bytes left behind. Reads copy out of the map, while a
 * created file appends straight into its map entry, so written data is visible at once, before any
 * sync or close. Folders, syncing and locks have no state here: those calls just report success.
 */
#pragma once
// A file system in memory for the fuzz targets: fast, and nothing a mutated
// input does reaches the disk.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/file_layer.h"

namespace fuzzing {

class MemoryFileLayer : public engine::FileLayer {
 public:
  std::map<std::string, std::string> files;

  engine::Status Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    const auto it = files.find(path);
    if (it == files.end()) return engine::SystemFailure(std::make_error_code(std::errc::no_such_file_or_directory));
    // Checked before the copy, so a refused read leaves the caller's text as it was. A file of
    // exactly maxBytes still reads.
    if (it->second.size() > maxBytes) return engine::SystemFailure(std::make_error_code(std::errc::file_too_large));
    text = it->second;
    return engine::Status::Done();
  }
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  engine::Status CreateFolders(const std::string&) override { return engine::Status::Done(); }
  std::unique_ptr<engine::WritableFile> Create(const std::string& path, engine::Status& error) override {
    error = engine::Status::Done();
    files[path].clear();
    // The file holds a reference into the map. Adding other paths does not move a map entry, but
    // renaming or removing this path ends it, so the file must not be written after that.
    return std::make_unique<File>(files[path]);
  }
  engine::Status Rename(const std::string& from, const std::string& to) override {
    const auto it = files.find(from);
    if (it == files.end()) return engine::SystemFailure(std::make_error_code(std::errc::no_such_file_or_directory));
    // The text is taken out before the target is assigned, so an existing target is replaced and
    // renaming a path to itself keeps its text.
    std::string text = std::move(it->second);
    files.erase(it);
    files[to] = std::move(text);
    return engine::Status::Done();
  }
  engine::Status Remove(const std::string& path) override {
    files.erase(path);
    return engine::Status::Done();
  }
  engine::Status SyncFolder(const std::string&) override { return engine::Status::Done(); }
  engine::Status List(const std::string& folder, std::vector<std::string>& names) override {
    names.clear();
    // Lists direct children only: for "a" the prefix is "a/", so "a/b" gives "b" and "a/b/c" is
    // skipped. For "." the prefix is empty and paths without a slash match.
    const std::string prefix = folder == "." ? "" : folder + "/";
    for (const auto& [path, text] : files)
      if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
        names.push_back(path.substr(prefix.size()));
    return engine::Status::Done();
  }
  std::unique_ptr<engine::FileLock> Lock(const std::string&, bool, engine::Status& error) override {
    error = engine::Status::Done();
    return std::make_unique<engine::FileLock>();
  }

 private:
  class File : public engine::WritableFile {
   public:
    explicit File(std::string& text) : text_(text) {}
    engine::Status Write(std::string_view data) override {
      text_.append(data);
      return engine::Status::Done();
    }
    engine::Status Sync() override { return engine::Status::Done(); }
    engine::Status Close() override { return engine::Status::Done(); }

   private:
    std::string& text_;
  };
};

}  // namespace fuzzing
