#include "engine/prefs/atomic_write.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace engine {
namespace {

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Unique to this process and this write.
std::string UniqueTempPath(const std::string& path) {
  static std::atomic<unsigned> writes{0};
  return TempPrefix(path) + "." + std::to_string(::getpid()) + "." + std::to_string(++writes);
}

}  // namespace

std::string TempPrefix(const std::string& path) { return path + ".tmp"; }

Status WriteFileAtomically(FileLayer& files, const std::string& path, std::string_view text,
                           const std::string& tempOf) {
  const std::string target = files.WriteTarget(path);
  const std::string folder = FolderOf(target);
  if (!files.Exists(folder))
    if (const auto error = files.CreateFolders(folder))
      return Status::Failed("create folder '" + folder + "': " + error.message());

  const std::string temp = UniqueTempPath(tempOf.empty() ? target : tempOf);
  std::error_code error;
  auto file = files.Create(temp, error);
  if (!file) return Status::Failed("create '" + temp + "': " + error.message());
  const auto abandon = [&](const char* step, const std::error_code& cause) {
    file.reset();        // closes it if still open
    files.Remove(temp);  // best effort: the file itself is untouched either way
    return Status::Failed(std::string(step) + ": " + cause.message());
  };
  if ((error = file->Write(text))) return abandon("write", error);
  if ((error = file->Sync())) return abandon("sync", error);
  if ((error = file->Close())) return abandon("close", error);
  if ((error = files.Rename(temp, target))) return abandon("rename", error);
  // The new content is in place; should a power cut undo an unsynced rename,
  // the old whole file is what remains. Said all the same, so the caller knows
  // the save may not last.
  if ((error = files.SyncFolder(folder))) return Status::Failed("sync folder: " + error.message());
  return Status::Done();
}

}  // namespace engine
