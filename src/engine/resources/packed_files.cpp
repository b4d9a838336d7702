/*
 * Serves a pack's table as a read-only file layer. Each path is first cut down to the pack's own
 * name for it, then looked up in the sorted table. The pack stores no folders, so one exists only
 * as the shared beginning of some names, and both listing and folder checks search for that
 * beginning.
 */
#include "engine/resources/packed_files.h"

#include <optional>
#include <system_error>

namespace engine {
namespace {

Status Refused(std::errc why) { return SystemFailure(std::make_error_code(why)); }

class Packed final : public FileLayer {
 public:
  Packed(std::string folder, AssetPackTable table) : folder_(std::move(folder)), table_(std::move(table)) {
    // The closing slash keeps "/assets" from also claiming "/assets2/x.json".
    if (folder_.empty() || folder_.back() != '/') folder_ += '/';
  }

  Status Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    text.clear();
    const auto file = Find(path);
    if (file == table_.end())
      return Refused(IsFolder(path) ? std::errc::is_a_directory : std::errc::no_such_file_or_directory);
    // A file of exactly maxBytes still passes; text is left empty on a refusal.
    if (file->second.size() > maxBytes) return Refused(std::errc::file_too_large);
    text.assign(file->second);
    return Status::Done();
  }
  bool Exists(const std::string& path) override { return Find(path) != table_.end() || IsFolder(path); }
  Status List(const std::string& folder, std::vector<std::string>& names) override {
    names.clear();
    if (!IsFolder(folder)) return Refused(std::errc::no_such_file_or_directory);
    // IsFolder has just shown that the path has a prefix, so there is one to take.
    const std::string prefix = *FolderPrefix(folder);
    // In a sorted map the names sharing a prefix stand together, so the walk can stop at the first
    // that lacks it.
    for (auto it = table_.lower_bound(prefix); it != table_.end() && it->first.starts_with(prefix); ++it) {
      // An entry of its own, or the first file of a folder inside it.
      const std::string name = it->first.substr(prefix.size(), it->first.find('/', prefix.size()) - prefix.size());
      // Files of one subfolder are neighbours, so looking at the last name is enough: "a/x" and
      // "a/y" give "a" once.
      if (names.empty() || names.back() != name) names.push_back(name);
    }
    return Status::Done();
  }

  Status CreateFolders(const std::string&) override { return Refused(std::errc::read_only_file_system); }
  std::unique_ptr<WritableFile> Create(const std::string&, Status& status) override {
    status = Refused(std::errc::read_only_file_system);
    return nullptr;
  }
  Status Rename(const std::string&, const std::string&) override { return Refused(std::errc::read_only_file_system); }
  Status Remove(const std::string&) override { return Refused(std::errc::read_only_file_system); }
  Status SyncFolder(const std::string&) override { return Refused(std::errc::read_only_file_system); }
  std::unique_ptr<FileLock> Lock(const std::string&, bool, Status& status) override {
    status = Refused(std::errc::read_only_file_system);
    return nullptr;
  }

 private:
  // The pack's name of `path` ("" for the folder itself); none for a path
  // outside the folder.
  std::optional<std::string> Relative(const std::string& path) const {
    // The folder may be named without its slash: "/assets" is one shorter than "/assets/".
    if (path.size() + 1 == folder_.size() && folder_.starts_with(path)) return std::string();
    if (!path.starts_with(folder_)) return std::nullopt;
    return path.substr(folder_.size());
  }
  AssetPackTable::const_iterator Find(const std::string& path) const {
    const auto name = Relative(path);
    // A path outside the folder ends up like a name the pack lacks.
    return name ? table_.find(*name) : table_.end();
  }
  // The names under `path` as a folder begin with this; none when it is
  // outside the folder.
  std::optional<std::string> FolderPrefix(const std::string& path) const {
    auto prefix = Relative(path);
    // With the slash added, "Levels" does not match "Levels2/x.json".
    if (prefix && !prefix->empty() && prefix->back() != '/') *prefix += '/';
    return prefix;
  }
  bool IsFolder(const std::string& path) const {
    const auto prefix = FolderPrefix(path);
    if (!prefix) return false;
    // The top folder exists even when the pack holds no files.
    if (prefix->empty()) return true;
    const auto it = table_.lower_bound(*prefix);
    return it != table_.end() && it->first.starts_with(*prefix);
  }

  std::string folder_;  // ends with '/'
  AssetPackTable table_;
};

}  // namespace

std::shared_ptr<FileLayer> PackedFiles(std::string folder, AssetPackTable table) {
  return std::make_shared<Packed>(std::move(folder), std::move(table));
}

}  // namespace engine
