#include "engine/prefs/prefs_file.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/prefs/atomic_write.h"
#include "engine/prefs/path_parts.h"

namespace engine {
namespace {

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// A key as JSON writes it (quotes, escapes), cut short: keys come from the
// file and may hold line breaks or run long.
std::string KeyName(const std::string& key) {
  constexpr std::size_t kShown = 64;
  const std::string shown = Json(key.substr(0, kShown)).Dump(-1, /*replaceBadText=*/true);
  return "key " + shown + (key.size() > kShown ? "..." : "");
}

// Only a write that never reached its rename leaves such a file: the real one
// still holds the last complete state. Called with the lock held, when no
// write is under way.
void RemoveLeftoverTemps(FileLayer& files, const std::string& path) {
  std::vector<std::string> names;
  if (!files.List(FolderOf(path), names).ok) return;
  for (const std::string& name : names)
    if (IsPrefsTempName(path, name)) files.Remove(JoinPath(ParentPath(path), name));
}

// What a file holds: the usable values, and what is wrong with it, for the
// whole file (`fatal`: none of it can be used) or entry by entry.
struct Parsed {
  std::map<std::string, int> values;
  std::optional<std::string> fatal;
  std::map<std::string, std::string> unusable;  // key: why its last value cannot be used
  std::vector<std::string> repeated;            // keys given more than once
  bool repaired() const { return !unusable.empty() || !repeated.empty(); }
};

// Reads the file's JSON event by event, so each entry is judged on its own,
// a key given twice is seen, and counting stops at the key limit.
class Reader final : public JsonEvents {
 public:
  Reader(Parsed& out, std::size_t maxKeys) : out_(out), maxKeys_(maxKeys) {}

  bool Null() override { return Unusable("null", "holds null, not an integer"); }
  bool Bool(bool) override { return Unusable("boolean", "holds a boolean, not an integer"); }
  bool Integer(std::int64_t n) override {
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      return OutOfRange(std::to_string(n));
    return Usable(static_cast<int>(n));
  }
  bool Unsigned(std::uint64_t n) override { return OutOfRange(std::to_string(n)); }
  bool Double(double, std::string_view written) override {
    const std::string text(written);
    // Past 64 bits an integer comes as a fraction; only its digits tell.
    if (text.find_first_of(".eE") == std::string::npos) return OutOfRange(text);
    return Unusable("number", "holds " + Shown(text) + ", not an integer");
  }
  bool String(std::string&) override { return Unusable("string", "holds a string, not an integer"); }
  bool StartObject() override {
    if (depth_ == 0) return ++depth_, true;  // the file's own object
    return Nested("holds an object, not an integer");
  }
  bool StartArray() override {
    if (depth_ == 0) return Fatal("holds a JSON array instead of an object");
    return Nested("holds an array, not an integer");
  }
  bool EndObject() override { return --depth_, true; }
  bool EndArray() override { return --depth_, true; }
  bool Key(std::string& key) override {
    if (depth_ != 1) return true;
    if (++entries_ > maxKeys_) return Fatal("holds more than " + std::to_string(maxKeys_) + " entries, the limit");
    const bool seen = out_.values.count(key) || out_.unusable.count(key);
    if (seen && std::find(out_.repeated.begin(), out_.repeated.end(), key) == out_.repeated.end())
      out_.repeated.push_back(key);
    key_ = key;
    return true;
  }

 private:
  static std::string Shown(const std::string& text) { return text.size() > 24 ? text.substr(0, 24) + "..." : text; }

  bool Usable(int value) {
    if (depth_ == 0) return Fatal("holds a JSON number instead of an object");
    if (depth_ == 1) {
      out_.unusable.erase(key_);
      out_.values[key_] = value;
    }
    return true;
  }
  bool OutOfRange(const std::string& text) {
    return Unusable("number", "holds " + Shown(text) + ", out of the integer range");
  }
  // `type` names the value when it is the whole file.
  bool Unusable(const char* type, const std::string& problem) {
    if (depth_ == 0) return Fatal(std::string("holds a JSON ") + type + " instead of an object");
    if (depth_ == 1) {
      out_.values.erase(key_);
      out_.unusable[key_] = problem;
    }
    return true;
  }
  bool Nested(const std::string& problem) {
    Unusable("", problem);
    return ++depth_, true;
  }
  bool Fatal(const std::string& problem) {
    if (!out_.fatal) out_.fatal = problem;
    return false;
  }

  Parsed& out_;
  const std::size_t maxKeys_;
  int depth_ = 0;  // 1 inside the file's object
  std::size_t entries_ = 0;
  std::string key_;
};

Parsed Parse(const std::string& text, const PrefsFileLimits& limits) {
  Parsed parsed;
  if (text.empty()) {
    parsed.fatal = "is empty";
    return parsed;
  }
  // A NUL byte is no part of a text a person wrote.
  if (text.find('\0') != std::string::npos) {
    parsed.fatal = "holds a NUL byte";
    return parsed;
  }
  Reader reader(parsed, limits.maxKeys);
  const bool whole = ReadJsonEvents(text, reader).ok();
  if (!whole && !parsed.fatal) parsed.fatal = "is not valid JSON";
  if (parsed.fatal) parsed = Parsed{{}, parsed.fatal, {}, {}};
  return parsed;
}

// The file's content, or what keeps it from being read; a missing file gives
// an empty, usable result.
Parsed Read(FileLayer& files, const std::string& path, const PrefsFileLimits& limits, std::string& text) {
  if (const Status read = files.Read(path, text, limits.maxBytes); !read.ok) {
    Parsed parsed;
    if (read.kind == Status::Kind::TooLarge)
      parsed.fatal = "is larger than " + std::to_string(limits.maxBytes) + " bytes, the limit";
    else if (read.kind != Status::Kind::NotFound)
      parsed.fatal = "cannot be read (" + read.error + ")";
    return parsed;
  }
  return Parse(text, limits);
}

std::string FreeAsideName(FileLayer& files, const std::string& path) {
  for (int n = 1;; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    if (!files.Exists(aside)) return aside;
  }
}

// The whole file goes aside (renamed, so not a byte of it changes) and the
// store starts from defaults.
void KeepAside(FileLayer& files, const std::string& path, const std::string& target, const std::string& problem,
               PrefsFileLoad& load) {
  const std::string aside = FreeAsideName(files, target);
  if (const Status renamed = files.Rename(target, aside); !renamed.ok) {
    load.writable = false;
    Log::Warning("preferences file " + Quoted(path) + " " + problem + " and could not be kept aside (" + renamed.error +
                 "); started from defaults, changes stay in memory");
    return;
  }
  files.SyncFolder(FolderOf(target));  // best effort: the rename is what matters
  Log::Warning("preferences file " + Quoted(path) + " " + problem + "; kept it as " + Quoted(aside) +
               " and started from defaults");
}

// Each unusable entry in a line, then a copy of the file goes aside (the file
// itself stays until the store writes the usable values over it, so a crash
// in between loses nothing).
void KeepCopyAside(FileLayer& files, const std::string& path, const std::string& target, const std::string& text,
                   const Parsed& parsed, PrefsFileLoad& load) {
  std::vector<std::string> lines;
  for (const auto& [key, problem] : parsed.unusable)
    lines.push_back(KeyName(key) + " " + problem + "; it takes its default");
  for (const std::string& key : parsed.repeated)
    lines.push_back(KeyName(key) + " is given more than once; the last one counts");
  for (std::size_t i = 0; i < lines.size() && i < kMaxPrefsEntriesTold; ++i)
    Log::Warning("preferences file " + Quoted(path) + ": " + lines[i]);
  if (lines.size() > kMaxPrefsEntriesTold)
    Log::Warning("preferences file " + Quoted(path) + ": and " + std::to_string(lines.size() - kMaxPrefsEntriesTold) +
                 " more entries like these");

  const std::string aside = FreeAsideName(files, target);
  // Its temporary file is named after the preferences file, so a crash while
  // it is written leaves what the next load knows to remove.
  if (const Status copied = WriteFileAtomically(files, aside, text, target); !copied.ok) {
    load.writable = false;
    Log::Warning("preferences file " + Quoted(path) + " could not be kept aside (" + copied.error +
                 "); started from its usable values, changes stay in memory");
    return;
  }
  load.repaired = true;
  Log::Warning("preferences file " + Quoted(path) + ": kept the file as it was as " + Quoted(aside) +
               "; every other key keeps its value");
}

}  // namespace

std::string PrefsLockPath(const std::string& path) { return path + ".lock"; }

bool IsPrefsTempName(const std::string& path, const std::string& name) {
  const std::string prefix = TempPrefix(FileNameOf(path));
  return name == prefix || name.rfind(prefix + ".", 0) == 0;
}

PrefsFileLoad LoadPrefsFile(FileLayer& files, const std::string& path, const PrefsFileLimits& limits) {
  PrefsFileLoad load;
  const std::string target = files.WriteTarget(path);
  // Busy means another store is writing: its temporary file must stay.
  Status lockError = Status::Done();
  auto lock = files.Lock(PrefsLockPath(target), /*wait=*/false, lockError);
  if (lock) RemoveLeftoverTemps(files, target);

  std::string text;
  Parsed parsed = Read(files, path, limits, text);
  if ((parsed.fatal || parsed.repaired()) && !lock) {
    // Never keep aside a file another copy has just renamed in: look again
    // once no write is under way.
    lock = files.Lock(PrefsLockPath(target), /*wait=*/true, lockError);
    parsed = Read(files, path, limits, text);
  }
  // Busy is no problem (the other copy's write ends), nor a folder not made
  // yet (no file to protect; the first write makes it).
  if (!lock && !lockError.Is(Status::Kind::Busy) && !lockError.Is(Status::Kind::NotFound))
    load.lockProblem = "cannot take the lock " + Quoted(PrefsLockPath(target)) + " (" + lockError.error + ")";
  if (parsed.fatal) {
    KeepAside(files, path, target, *parsed.fatal, load);
    return load;
  }
  if (parsed.repaired()) KeepCopyAside(files, path, target, text, parsed, load);
  load.values = std::move(parsed.values);
  return load;
}

PrefsFileWrite WritePrefsFile(FileLayer& files, const std::string& path, const std::map<std::string, int>& values) {
  PrefsFileWrite result;
  const std::string target = files.WriteTarget(path);
  // Never a file the next load would refuse. Indented for a person to read,
  // unless only the compact form fits: that is no longer than any file the
  // values were read from, since it drops spaces, repeats and unusable entries.
  if (values.size() > kMaxPrefsFileKeys) {
    result.written = Status::Failed("more than " + std::to_string(kMaxPrefsFileKeys) + " keys, the limit");
    return result;
  }
  Json json = Json::MakeObject();
  for (const auto& [key, value] : values) json.Append(key, value);
  std::string text = json.Dump(2, /*replaceBadText=*/true) + "\n";
  if (text.size() > kMaxPrefsFileBytes) text = json.Dump(-1, /*replaceBadText=*/true);
  if (text.size() > kMaxPrefsFileBytes) {
    result.written = Status::Failed("larger than " + std::to_string(kMaxPrefsFileBytes) + " bytes, the limit");
    return result;
  }
  // The lock file sits in the folder: it is made before the lock is taken.
  if (const Status made = files.CreateFolders(FolderOf(target)); !made.ok) {
    result.written = Status::Failed("create folder '" + FolderOf(target) + "': " + made.error, made.kind);
    return result;
  }
  Status locked = Status::Done();
  const auto lock = files.Lock(PrefsLockPath(target), /*wait=*/true, locked);
  if (!lock) result.lockProblem = "cannot take the lock " + Quoted(PrefsLockPath(target)) + " (" + locked.error + ")";
  result.written = WriteFileAtomically(files, target, text);
  return result;
}

}  // namespace engine
