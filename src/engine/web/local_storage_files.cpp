#include "engine/web/local_storage_files.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// localStorage holds strings, the store bytes: an item is handed over as the
// UTF-8 of its string with an explicit length, so every byte (a NUL too)
// comes through, and bytes are stored as the string they spell. A string
// with a lone surrogate has no UTF-8 and bytes that are not UTF-8 spell no
// string: both are refused, never changed. A rename moves the string itself.
// localStorage throws when it is full or switched off (a private window of
// some browsers): every call answers "failed" then instead.
constexpr int kMissing = -1;
constexpr int kNotUtf8 = -2;

// The item's bytes (malloc'd) with their count in `length`, or null with
// `length` kMissing (no item, or no storage) or kNotUtf8.
// clang-format off
EM_JS(char*, bf_storage_get, (const char* key, int* length), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) throw 0;
    for (var i = 0; i < v.length; i++) {
      var c = v.charCodeAt(i), lone = c >= 0xDC00 && c <= 0xDFFF;
      if (c >= 0xD800 && c <= 0xDBFF) {
        var d = v.charCodeAt(++i);
        lone = !(d >= 0xDC00 && d <= 0xDFFF);
      }
      if (lone) {
        HEAP32[length >> 2] = -2;
        return 0;
      }
    }
    var bytes = new TextEncoder().encode(v), p = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, p);
    HEAP32[length >> 2] = bytes.length;
    return p;
  } catch (e) {
    HEAP32[length >> 2] = -1;
    return 0;
  }
});
// clang-format on

// 1 when stored, 0 when storage failed, -2 when the bytes are not UTF-8.
// clang-format off
EM_JS(int, bf_storage_set, (const char* key, const char* data, int length), {
  var text;
  try {
    // ignoreBOM keeps a leading byte order mark as the bytes it was.
    text = new TextDecoder("utf-8", {"fatal": true, "ignoreBOM": true}).decode(HEAPU8.subarray(data, data + length));
  } catch (e) {
    return -2;
  }
  try {
    window.localStorage.setItem(UTF8ToString(key), text);
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// 1 when moved, 0 when storage failed, -1 when there is no item `from`.
// clang-format off
EM_JS(int, bf_storage_rename, (const char* from, const char* to), {
  try {
    var f = UTF8ToString(from), v = window.localStorage.getItem(f);
    if (v === null) return -1;
    window.localStorage.setItem(UTF8ToString(to), v);
    window.localStorage.removeItem(f);
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// clang-format off
EM_JS(int, bf_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// The keys under a prefix, one a line.
// clang-format off
EM_JS(char*, bf_storage_keys, (const char* prefix), {
  try {
    var p = UTF8ToString(prefix), out = [];
    for (var i = 0; i < window.localStorage.length; i++) {
      var k = window.localStorage.key(i);
      if (k !== null && k.indexOf(p) === 0) out.push(k.substring(p.length));
    }
    var s = out.join("\n"), n = lengthBytesUTF8(s) + 1, m = _malloc(n);
    stringToUTF8(s, m, n);
    return m;
  } catch (e) {
    return 0;
  }
});
// clang-format on

const std::string kPrefix = "blockfuze:";

std::string Key(const std::string& path) { return kPrefix + path; }

Status Failed() { return SystemFailure(std::make_error_code(std::errc::io_error)); }
Status NotUtf8() { return SystemFailure(std::make_error_code(std::errc::illegal_byte_sequence)); }
Status Missing() { return SystemFailure(std::make_error_code(std::errc::no_such_file_or_directory)); }

// The item's bytes, all of them; a failure when it cannot be given as bytes.
Status Get(const std::string& path, std::string& value) {
  int length = kMissing;
  char* p = bf_storage_get(Key(path).c_str(), &length);
  if (!p) return length == kNotUtf8 ? NotUtf8() : Missing();
  value.assign(p, static_cast<std::size_t>(length));
  std::free(p);
  return Status::Done();
}

Status Set(const std::string& path, std::string_view bytes) {
  const int stored = bf_storage_set(Key(path).c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return stored == 1 ? Status::Done() : stored == kNotUtf8 ? NotUtf8() : Failed();
}

class StorageFile final : public WritableFile {
 public:
  explicit StorageFile(std::string path) : path_(std::move(path)) {}
  ~StorageFile() override { Close(); }
  Status Write(std::string_view data) override {
    text_.append(data);
    return Status::Done();
  }
  Status Sync() override { return Status::Done(); }
  Status Close() override {
    if (closed_) return Status::Done();
    closed_ = true;
    return Set(path_, text_);
  }

 private:
  std::string path_;
  std::string text_;
  bool closed_ = false;
};

class PageLock final : public FileLock {};

class StorageFiles final : public FileLayer {
 public:
  Status Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    if (const Status got = Get(path, text); !got.ok) {
      text.clear();
      return got;
    }
    if (text.size() <= maxBytes) return Status::Done();
    text.clear();
    return SystemFailure(std::make_error_code(std::errc::file_too_large));
  }
  bool Exists(const std::string& path) override {
    std::string ignored;
    if (!Get(path, ignored).Is(Status::Kind::NotFound)) return true;
    std::vector<std::string> names;
    return List(path, names).ok && !names.empty();
  }
  Status CreateFolders(const std::string&) override { return Status::Done(); }
  std::unique_ptr<WritableFile> Create(const std::string& path, Status& status) override {
    // The item exists, empty, from here on, as a created file would.
    if (!(status = Set(path, "")).ok) return nullptr;
    return std::make_unique<StorageFile>(path);
  }
  Status Rename(const std::string& from, const std::string& to) override {
    const int moved = bf_storage_rename(Key(from).c_str(), Key(to).c_str());
    return moved == 1 ? Status::Done() : moved == kMissing ? Missing() : Failed();
  }
  Status Remove(const std::string& path) override {
    return bf_storage_remove(Key(path).c_str()) ? Status::Done() : Failed();
  }
  Status SyncFolder(const std::string&) override { return Status::Done(); }
  Status List(const std::string& folder, std::vector<std::string>& names) override {
    names.clear();
    const std::string prefix = Key(folder.empty() || folder.back() == '/' ? folder : folder + "/");
    char* p = bf_storage_keys(prefix.c_str());
    if (!p) return Failed();
    std::string all = p;
    std::free(p);
    std::size_t start = 0;
    while (start < all.size()) {
      const std::size_t end = std::min(all.find('\n', start), all.size());
      const std::string name = all.substr(start, end - start);
      // Only the folder's own entries, not those of folders inside it.
      if (!name.empty() && name.find('/') == std::string::npos) names.push_back(name);
      start = end + 1;
    }
    return Status::Done();
  }
  std::unique_ptr<FileLock> Lock(const std::string&, bool, Status& status) override {
    status = Status::Done();
    return std::make_unique<PageLock>();
  }
};

}  // namespace

std::shared_ptr<FileLayer> LocalStorageFiles() { return std::make_shared<StorageFiles>(); }

}  // namespace engine
