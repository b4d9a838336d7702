#include "engine/prefs/file_layer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

class FileErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int code) const override {
    switch (static_cast<FileError>(code)) {
      case FileError::kNotRegular:
        return "not a regular file";
    }
    return "unknown file error";
  }
};

class DiskFile final : public WritableFile {
 public:
  explicit DiskFile(int fd) : fd_(fd) {}
  ~DiskFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  std::error_code Write(std::string_view data) override {
    while (!data.empty()) {
      const ssize_t n = ::write(fd_, data.data(), data.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
  }

  std::error_code Sync() override { return ::fsync(fd_) == 0 ? std::error_code{} : LastError(); }

  std::error_code Close() override {
    const int fd = fd_;
    fd_ = -1;
    // Retrying close after EINTR may close another thread's descriptor on Linux.
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int fd_;
};

// flock, not fcntl: its locks belong to the open file, so two stores in one
// process exclude each other too, and closing the file lets go.
class DiskLock final : public FileLock {
 public:
  explicit DiskLock(int fd) : fd_(fd) {}
  ~DiskLock() override { ::close(fd_); }
  DiskLock(const DiskLock&) = delete;
  DiskLock& operator=(const DiskLock&) = delete;

 private:
  int fd_;
};

class Disk final : public FileLayer {
 public:
  std::error_code Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    text.clear();
    // Non-blocking, so opening a pipe with no writer cannot hang before the
    // check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return LastError();
    std::error_code error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      error = LastError();
    } else if (S_ISDIR(info.st_mode)) {
      error = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(info.st_mode)) {
      error = MakeErrorCode(FileError::kNotRegular);
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
      error = std::make_error_code(std::errc::file_too_large);
    }
    char buffer[8192];
    while (!error) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        error = LastError();
        break;
      }
      // The file may grow while it is read.
      if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        break;
      }
      text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error) text.clear();
    return error;
  }

  bool Exists(const std::string& path) override {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
  }

  std::error_code CreateFolders(const std::string& folder) override {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
  }

  std::unique_ptr<WritableFile> Create(const std::string& path, std::error_code& error) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      error = LastError();
      return nullptr;
    }
    error.clear();
    return std::make_unique<DiskFile>(fd);
  }

  std::error_code Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
  }

  std::error_code Remove(const std::string& path) override {
    return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
  }

  std::error_code SyncFolder(const std::string& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    const std::error_code error = ::fsync(fd) == 0 ? std::error_code{} : LastError();
    ::close(fd);
    return error;
  }

  std::error_code List(const std::string& folder, std::vector<std::string>& names) override {
    names.clear();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      names.push_back(it->path().filename().string());
    return error;
  }

  std::unique_ptr<FileLock> Lock(const std::string& path, bool wait, std::error_code& error) override {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      error = LastError();
      return nullptr;
    }
    int result;
    while ((result = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
      error = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again) : LastError();
      ::close(fd);
      return nullptr;
    }
    error.clear();
    return std::make_unique<DiskLock>(fd);
  }

  std::string WriteTarget(const std::string& path) override {
    namespace fs = std::filesystem;
    fs::path target = path;
    // As many links as the system itself follows before it calls it a loop.
    for (int links = 0; links < 40; ++links) {
      std::error_code error;
      if (!fs::is_symlink(fs::symlink_status(target, error))) return target.string();
      const fs::path next = fs::read_symlink(target, error);
      if (error) return path;
      target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
  }
};

}  // namespace

std::error_code MakeErrorCode(FileError error) {
  static const FileErrorCategory category;
  return {static_cast<int>(error), category};
}

namespace {

// "4 MiB (4194304 bytes)", or the bytes alone when they are no whole MiB.
std::string SizeWords(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const std::string exact = std::to_string(bytes) + " bytes";
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB (" + exact + ")" : exact;
}

}  // namespace

std::string ReadErrorWords(const std::error_code& error, std::size_t maxBytes) {
  if (error == std::errc::no_such_file_or_directory) return "there is no such file";
  if (error == std::errc::is_a_directory) return "it is a folder, not a file";
  if (error == MakeErrorCode(FileError::kNotRegular)) return "it is a device or a pipe, not a regular file";
  if (error == std::errc::file_too_large) return "it is larger than " + SizeWords(maxBytes) + ", the most it may hold";
  if (error == std::errc::permission_denied) return "permission denied";
  std::string words = error.message();
  if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

std::shared_ptr<FileLayer> DiskFileLayer() {
  static const auto disk = std::make_shared<Disk>();
  return disk;
}

}  // namespace engine
