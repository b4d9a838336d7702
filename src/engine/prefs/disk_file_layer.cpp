// The real file system through POSIX calls: the platform's files wherever
// there is a disk (the page has none; see engine/web/page_files.cpp).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/prefs/file_layer.h"

namespace engine {
namespace {

// Reads errno, so it must run before another system call can overwrite it.
Status LastError() { return SystemFailure({errno, std::generic_category()}); }

Status TooLarge() { return SystemFailure(std::make_error_code(std::errc::file_too_large)); }

// A failure of the standard library's file calls, or done.
Status Outcome(const std::error_code& error) { return error ? SystemFailure(error) : Status::Done(); }

// Owns one descriptor, with -1 meaning already closed. Copying is deleted because two owners would
// close the same number twice.
class DiskFile final : public WritableFile {
 public:
  explicit DiskFile(int fd) : fd_(fd) {}
  ~DiskFile() override {
    // A close error is lost here, so a writer that needs to know calls Close itself.
    if (fd_ >= 0) ::close(fd_);
  }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  Status Write(std::string_view data) override {
    // The system may take fewer bytes than offered. If it takes 4096 of 10000, the view moves
    // forward and the next round offers the remaining 5904. Empty data succeeds without a call.
    while (!data.empty()) {
      const ssize_t n = ::write(fd_, data.data(), data.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return Status::Done();
  }

  Status Sync() override { return ::fsync(fd_) == 0 ? Status::Done() : LastError(); }

  Status Close() override {
    const int fd = fd_;
    // Cleared before closing, so the destructor does not close the number again even when this
    // close fails.
    fd_ = -1;
    // Retrying close after EINTR may close another thread's descriptor on Linux.
    return ::close(fd) == 0 ? Status::Done() : LastError();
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

// Holds no state between calls: what a method opens it either closes before returning or hands to
// the object it returns. That lets one instance serve all callers of DiskFileLayer.
class Disk final : public FileLayer {
 public:
  Status Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    text.clear();
    // Non-blocking, so opening a pipe with no writer cannot hang before the
    // check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return LastError();
    Status read = Status::Done();
    struct stat info {};
    // Asks the open descriptor rather than the path, so the checks concern the same file that is
    // read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
      read = LastError();
    } else if (S_ISDIR(info.st_mode)) {
      read = SystemFailure(std::make_error_code(std::errc::is_a_directory));
    } else if (!S_ISREG(info.st_mode)) {
      read = Status::Failed("not a regular file", Status::Kind::NotRegular);
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
      read = TooLarge();
    }
    char buffer[8192];
    // A refusal above leaves read.ok false, which skips the loop but still reaches the close.
    while (read.ok) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        read = LastError();
        break;
      }
      // The file may grow while it is read.
      if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
        read = TooLarge();
        break;
      }
      text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A failed read hands back no partial text.
    if (!read.ok) text.clear();
    return read;
  }

  bool Exists(const std::string& path) override {
    std::error_code ignored;
    // The link itself is examined, not what it leads to, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
  }

  Status CreateFolders(const std::string& folder) override {
    std::error_code error;
    // Folders that already exist are no error, so the returned bool is ignored and only the error
    // code decides.
    std::filesystem::create_directories(folder, error);
    return Outcome(error);
  }

  std::unique_ptr<WritableFile> Create(const std::string& path, Status& status) override {
    // An existing file is emptied as soon as it is opened. WriteFileAtomically therefore creates a
    // temporary name and renames it into place. The process's umask may narrow the 0644
    // permissions.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      status = LastError();
      return nullptr;
    }
    status = Status::Done();
    return std::make_unique<DiskFile>(fd);
  }

  Status Rename(const std::string& from, const std::string& to) override {
    // Works only within one file system; across two it fails and leaves the target alone.
    return ::rename(from.c_str(), to.c_str()) == 0 ? Status::Done() : LastError();
  }

  Status Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? Status::Done() : LastError(); }

  Status SyncFolder(const std::string& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    // The status is taken before the close, which could change errno.
    const Status synced = ::fsync(fd) == 0 ? Status::Done() : LastError();
    ::close(fd);
    return synced;
  }

  Status List(const std::string& folder, std::vector<std::string>& names) override {
    names.clear();
    std::error_code error;
    // An error while stepping ends the loop with the names found so far still in the list, so the
    // status has to be checked before they are used.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      names.push_back(it->path().filename().string());
    return Outcome(error);
  }

  std::unique_ptr<FileLock> Lock(const std::string& path, bool wait, Status& status) override {
    // The lock file is made when missing and is not removed when the lock is released.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      status = LastError();
      return nullptr;
    }
    int result;
    // A signal can interrupt the wait, in which case the lock is asked for again.
    while ((result = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
      // errno is read before the close below can change it. A lock held elsewhere becomes the code
      // that SystemFailure maps to Kind::Busy.
      status = errno == EWOULDBLOCK ? SystemFailure(std::make_error_code(std::errc::resource_unavailable_try_again))
                                    : LastError();
      ::close(fd);
      return nullptr;
    }
    status = Status::Done();
    return std::make_unique<DiskLock>(fd);
  }

  std::string WriteTarget(const std::string& path) override {
    namespace fs = std::filesystem;
    fs::path target = path;
    // As many links as the system itself follows before it calls it a loop.
    for (int links = 0; links < 40; ++links) {
      std::error_code error;
      // A missing entry is no link either, so a dangling chain ends here with the name of the file
      // it points to.
      if (!fs::is_symlink(fs::symlink_status(target, error))) return target.string();
      const fs::path next = fs::read_symlink(target, error);
      if (error) return path;
      // A relative link counts from the folder that holds it: /a/link leading to b/file gives
      // /a/b/file.
      target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
  }
};

}  // namespace

std::shared_ptr<FileLayer> DiskFileLayer() {
  // Built on the first call and shared by later ones; initialising a local static is thread-safe.
  static const auto disk = std::make_shared<Disk>();
  return disk;
}

std::shared_ptr<FileLayer> PlatformFiles() { return DiskFileLayer(); }

}  // namespace engine
