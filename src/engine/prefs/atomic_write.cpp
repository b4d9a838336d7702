#include "engine/prefs/atomic_write.h"

#include <unistd.h>

#include <atomic>

#include "engine/prefs/path_parts.h"

namespace engine {
namespace {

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
    if (const Status made = files.CreateFolders(folder); !made.ok)
      return Status::Failed("create folder '" + folder + "': " + made.error, made.kind);

  const std::string temp = UniqueTempPath(tempOf.empty() ? target : tempOf);
  Status step = Status::Done();
  auto file = files.Create(temp, step);
  if (!file) return Status::Failed("create '" + temp + "': " + step.error, step.kind);
  const auto abandon = [&](const char* name, const Status& cause) {
    file.reset();        // closes it if still open
    files.Remove(temp);  // best effort: the file itself is untouched either way
    return Status::Failed(std::string(name) + ": " + cause.error, cause.kind);
  };
  if (!(step = file->Write(text)).ok) return abandon("write", step);
  if (!(step = file->Sync()).ok) return abandon("sync", step);
  if (!(step = file->Close()).ok) return abandon("close", step);
  if (!(step = files.Rename(temp, target)).ok) return abandon("rename", step);
  // The new content is in place; should a power cut undo an unsynced rename,
  // the old whole file is what remains. Said all the same, so the caller knows
  // the save may not last.
  if (!(step = files.SyncFolder(folder)).ok) return Status::Failed("sync folder: " + step.error, step.kind);
  return Status::Done();
}

}  // namespace engine
