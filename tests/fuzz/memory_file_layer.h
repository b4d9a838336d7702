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

  std::error_code Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    const auto it = files.find(path);
    if (it == files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (it->second.size() > maxBytes) return std::make_error_code(std::errc::file_too_large);
    text = it->second;
    return {};
  }
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  std::error_code CreateFolders(const std::string&) override { return {}; }
  std::unique_ptr<engine::WritableFile> Create(const std::string& path, std::error_code& error) override {
    error = {};
    files[path].clear();
    return std::make_unique<File>(files[path]);
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    const auto it = files.find(from);
    if (it == files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    std::string text = std::move(it->second);
    files.erase(it);
    files[to] = std::move(text);
    return {};
  }
  std::error_code Remove(const std::string& path) override {
    files.erase(path);
    return {};
  }
  std::error_code SyncFolder(const std::string&) override { return {}; }
  std::error_code List(const std::string& folder, std::vector<std::string>& names) override {
    names.clear();
    const std::string prefix = folder == "." ? "" : folder + "/";
    for (const auto& [path, text] : files)
      if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
        names.push_back(path.substr(prefix.size()));
    return {};
  }
  std::unique_ptr<engine::FileLock> Lock(const std::string&, bool, std::error_code& error) override {
    error = {};
    return std::make_unique<engine::FileLock>();
  }

 private:
  class File : public engine::WritableFile {
   public:
    explicit File(std::string& text) : text_(text) {}
    std::error_code Write(std::string_view data) override {
      text_.append(data);
      return {};
    }
    std::error_code Sync() override { return {}; }
    std::error_code Close() override { return {}; }

   private:
    std::string& text_;
  };
};

}  // namespace fuzzing
