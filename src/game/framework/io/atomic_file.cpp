#include "game/framework/io/atomic_file.h"

#include <filesystem>

namespace zu::tarn::framework::io {

IoStatus WriteFileAtomically(engine::FileLayer& files, const std::string& path, std::string_view text) {
  const auto fail = [&](const std::string& step, std::error_code error) {
    return IoStatus{false, "cannot write '" + path + "': " + step + ": " + error.message()};
  };
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !files.Exists(folder))
    if (const auto error = files.CreateFolders(folder)) return fail("create folder '" + folder + "'", error);

  const std::string temp = path + ".tmp";
  std::error_code error;
  auto file = files.Create(temp, error);
  if (!file) return fail("create '" + temp + "'", error);
  const auto abandon = [&](const std::string& step, std::error_code cause) {
    file.reset();        // closes it if still open
    files.Remove(temp);  // best effort: the target is untouched either way
    return fail(step, cause);
  };
  if ((error = file->Write(text))) return abandon("write", error);
  if ((error = file->Sync())) return abandon("sync", error);
  if ((error = file->Close())) return abandon("close", error);
  if ((error = files.Rename(temp, path))) return abandon("rename", error);
  // Best effort: should a power cut undo an unsynced rename, the old whole file
  // is what remains.
  files.SyncFolder(folder.empty() ? "." : folder);
  return {true, {}};
}

}  // namespace zu::tarn::framework::io
