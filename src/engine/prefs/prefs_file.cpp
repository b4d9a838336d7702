#include "engine/prefs/prefs_file.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

// A save holds a few dozen keys; a file far past this is not one.
constexpr std::size_t kMaxPrefsFileBytes = 1u << 20;

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

std::string TempPrefix(const std::string& path) { return path + ".tmp"; }

// Unique to this process and this write.
std::string UniqueTempPath(const std::string& path) {
  static std::atomic<unsigned> writes{0};
  return TempPrefix(path) + "." + std::to_string(::getpid()) + "." + std::to_string(++writes);
}

// Only a write that never reached its rename leaves such a file: the real one
// still holds the last complete state. Called with the lock held, when no
// write is under way.
void RemoveLeftoverTemps(FileLayer& files, const std::string& path) {
  const std::filesystem::path p(path);
  std::vector<std::string> names;
  if (files.List(FolderOf(path), names)) return;
  for (const std::string& name : names)
    if (IsPrefsTempName(path, name)) files.Remove((p.parent_path() / name).string());
}

// Fills `values` from `text`, or says what is wrong with it.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, int>& values) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return text.empty() ? "is empty" : "is not valid JSON";
  if (!json.is_object()) return std::string("holds a JSON ") + json.type_name() + " instead of an object";
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) {
      return "holds a " + std::string(value.type_name()) + " that is not an integer under key " + Quoted(key);
    }
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return "holds " + value.dump() + " under key " + Quoted(key) + ", out of the integer range";
    values[key] = value.get<int>();
  }
  return std::nullopt;
}

// Fills `values` from the file; a missing file gives none. Otherwise says
// what is wrong with it, leaving `values` empty.
std::optional<std::string> Read(FileLayer& files, const std::string& path, std::map<std::string, int>& values) {
  values.clear();
  std::string text;
  if (const auto error = files.Read(path, text, kMaxPrefsFileBytes)) {
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    return "cannot be read (" + error.message() + ")";
  }
  const auto problem = Parse(text, values);
  if (problem) values.clear();
  return problem;
}

void KeepAside(FileLayer& files, const std::string& path, const std::string& problem, PrefsFileLoad& load) {
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    if (!files.Exists(aside)) break;
  }
  if (const auto error = files.Rename(path, aside)) {
    load.writable = false;
    Log::Warning("preferences file " + Quoted(path) + " " + problem + " and could not be kept aside (" +
                 error.message() + "); started from defaults, changes stay in memory");
    return;
  }
  files.SyncFolder(FolderOf(path));  // best effort: the rename is what matters
  Log::Warning("preferences file " + Quoted(path) + " " + problem + "; kept it as " + Quoted(aside) +
               " and started from defaults");
}

}  // namespace

std::string PrefsLockPath(const std::string& path) { return path + ".lock"; }

bool IsPrefsTempName(const std::string& path, const std::string& name) {
  const std::string prefix = TempPrefix(std::filesystem::path(path).filename().string());
  return name == prefix || name.rfind(prefix + ".", 0) == 0;
}

PrefsFileLoad LoadPrefsFile(FileLayer& files, const std::string& path) {
  PrefsFileLoad load;
  // Busy means another store is writing: its temporary file must stay.
  std::error_code lockError;
  auto lock = files.Lock(PrefsLockPath(path), /*wait=*/false, lockError);
  if (lock) RemoveLeftoverTemps(files, path);

  std::optional<std::string> problem = Read(files, path, load.values);
  if (problem && !lock) {
    // Never keep aside a file another copy has just renamed in: look again
    // once no write is under way.
    lock = files.Lock(PrefsLockPath(path), /*wait=*/true, lockError);
    problem = Read(files, path, load.values);
  }
  if (problem) KeepAside(files, path, *problem, load);
  return load;
}

std::string WritePrefsFile(FileLayer& files, const std::string& path, const std::map<std::string, int>& values) {
  const std::string folder = FolderOf(path);
  const std::string temp = UniqueTempPath(path);
  const std::string text = nlohmann::json(values).dump(2) + "\n";

  auto failed = [&](const char* step, const std::error_code& error) {
    files.Remove(temp);
    return std::string(step) + ": " + error.message();
  };

  if (const auto error = files.CreateFolders(folder)) return std::string("create folder: ") + error.message();
  std::error_code error;
  const auto lock = files.Lock(PrefsLockPath(path), /*wait=*/true, error);
  auto file = files.Create(temp, error);
  if (!file) return "create " + Quoted(temp) + ": " + error.message();
  if ((error = file->Write(text))) return failed("write", error);
  if ((error = file->Sync())) return failed("sync", error);
  if ((error = file->Close())) return failed("close", error);
  if ((error = files.Rename(temp, path))) return failed("rename", error);
  if ((error = files.SyncFolder(folder))) return "sync folder: " + error.message();
  return {};
}

}  // namespace engine
