#include "engine/web/local_storage_files.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// localStorage throws when it is full or switched off (a private window of
// some browsers): every call answers "failed" then instead.
// clang-format off
EM_JS(char*, bf_storage_get, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// clang-format off
EM_JS(int, bf_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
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

bool Get(const std::string& path, std::string& value) {
  char* p = bf_storage_get(Key(path).c_str());
  if (!p) return false;
  value = p;
  std::free(p);
  return true;
}

std::error_code Failed() { return std::make_error_code(std::errc::io_error); }

class StorageFile final : public WritableFile {
 public:
  explicit StorageFile(std::string path) : path_(std::move(path)) {}
  ~StorageFile() override { Close(); }
  std::error_code Write(std::string_view data) override {
    text_.append(data);
    return {};
  }
  std::error_code Sync() override { return {}; }
  std::error_code Close() override {
    if (closed_) return {};
    closed_ = true;
    return bf_storage_set(Key(path_).c_str(), text_.c_str()) ? std::error_code() : Failed();
  }

 private:
  std::string path_;
  std::string text_;
  bool closed_ = false;
};

class PageLock final : public FileLock {};

class StorageFiles final : public FileLayer {
 public:
  std::error_code Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    if (!Get(path, text)) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (text.size() <= maxBytes) return {};
    text.clear();
    return std::make_error_code(std::errc::file_too_large);
  }
  bool Exists(const std::string& path) override {
    std::string ignored;
    if (Get(path, ignored)) return true;
    std::vector<std::string> names;
    return !List(path, names) && !names.empty();
  }
  std::error_code CreateFolders(const std::string&) override { return {}; }
  std::unique_ptr<WritableFile> Create(const std::string& path, std::error_code& error) override {
    error = {};
    // The item exists, empty, from here on, as a created file would.
    if (!bf_storage_set(Key(path).c_str(), "")) {
      error = Failed();
      return nullptr;
    }
    return std::make_unique<StorageFile>(path);
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    std::string text;
    if (!Get(from, text)) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!bf_storage_set(Key(to).c_str(), text.c_str())) return Failed();
    bf_storage_remove(Key(from).c_str());
    return {};
  }
  std::error_code Remove(const std::string& path) override {
    return bf_storage_remove(Key(path).c_str()) ? std::error_code() : Failed();
  }
  std::error_code SyncFolder(const std::string&) override { return {}; }
  std::error_code List(const std::string& folder, std::vector<std::string>& names) override {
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
    return {};
  }
  std::unique_ptr<FileLock> Lock(const std::string&, bool, std::error_code& error) override {
    error = {};
    return std::make_unique<PageLock>();
  }
};

}  // namespace

std::shared_ptr<FileLayer> LocalStorageFiles() { return std::make_shared<StorageFiles>(); }

}  // namespace engine
