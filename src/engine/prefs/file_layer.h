#pragma once
// The few file operations the preference store needs, behind an interface so
// tests can make any step fail (or stop the "process" right there) and check
// what a crash at that point leaves on disk.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Refusals of the file layer that the system's own codes do not name.
enum class FileError { kNotRegular = 1 };
std::error_code MakeErrorCode(FileError error);

// A file opened for writing. The destructor closes it if Close was not called.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual std::error_code Write(std::string_view data) = 0;
  // Pushes everything written so far to the disk (fsync).
  virtual std::error_code Sync() = 0;
  virtual std::error_code Close() = 0;
};

// An advisory lock, held until the object goes away. Locks of the same file
// exclude each other across processes and across opens within one process.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // The whole content of a file of at most `maxBytes`:
  // std::errc::no_such_file_or_directory when there is none,
  // std::errc::file_too_large past the limit (nothing past it is read),
  // std::errc::is_a_directory for a folder and FileError::kNotRegular for a
  // device or a pipe, whose reads may never end.
  virtual std::error_code Read(const std::string& path, std::string& text, std::size_t maxBytes) = 0;
  // True for any entry at `path`, file or folder.
  virtual bool Exists(const std::string& path) = 0;
  virtual std::error_code CreateFolders(const std::string& folder) = 0;
  // Creates the file, or empties an existing one.
  virtual std::unique_ptr<WritableFile> Create(const std::string& path, std::error_code& error) = 0;
  // Replaces `to` atomically when it exists.
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  virtual std::error_code Remove(const std::string& path) = 0;
  // Makes renames and creations inside the folder durable (fsync of the folder).
  virtual std::error_code SyncFolder(const std::string& folder) = 0;
  // The names (not paths) of the entries in `folder`.
  virtual std::error_code List(const std::string& folder, std::vector<std::string>& names) = 0;
  // Takes the advisory lock of the file at `path`, made if missing. With
  // `wait` it waits for another holder to let go; without it a held lock
  // fails at once with std::errc::resource_unavailable_try_again.
  virtual std::unique_ptr<FileLock> Lock(const std::string& path, bool wait, std::error_code& error) = 0;
  // The file that replacing `path` must replace so a symbolic link stays a
  // link: where the chain of links at `path` ends (a dangling link's target),
  // or `path` itself when it is no link or the chain loops. A layer without
  // links answers `path`.
  virtual std::string WriteTarget(const std::string& path) { return path; }
};

// The real file system (POSIX calls).
std::shared_ptr<FileLayer> DiskFileLayer();

// Why Read refused a file, in a player's words: "it is a folder, not a file",
// "it is larger than 4 MiB (4194304 bytes), the most it may hold".
std::string ReadErrorWords(const std::error_code& error, std::size_t maxBytes);

}  // namespace engine
