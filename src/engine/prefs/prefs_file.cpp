#include "engine/prefs/prefs_file.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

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

std::string PrefsTempPath(const std::string& path) { return path + ".tmp"; }

PrefsFileLoad LoadPrefsFile(FileLayer& files, const std::string& path) {
  PrefsFileLoad load;
  const std::string temp = PrefsTempPath(path);
  // Only a write that never reached its rename leaves this file: the real one
  // still holds the last complete state.
  if (files.Exists(temp)) files.Remove(temp);

  std::string text;
  if (const auto error = files.Read(path, text)) {
    if (error == std::errc::no_such_file_or_directory) return load;
    KeepAside(files, path, "cannot be read (" + error.message() + ")", load);
    return load;
  }
  if (const auto problem = Parse(text, load.values)) {
    load.values.clear();
    KeepAside(files, path, *problem, load);
  }
  return load;
}

std::string WritePrefsFile(FileLayer& files, const std::string& path, const std::map<std::string, int>& values) {
  const std::string folder = FolderOf(path);
  const std::string temp = PrefsTempPath(path);
  const std::string text = nlohmann::json(values).dump(2) + "\n";

  auto failed = [&](const char* step, const std::error_code& error) {
    files.Remove(temp);
    return std::string(step) + ": " + error.message();
  };

  if (const auto error = files.CreateFolders(folder)) return std::string("create folder: ") + error.message();
  std::error_code error;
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
