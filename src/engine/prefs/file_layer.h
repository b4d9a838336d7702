#pragma once
// The few file operations the preference store needs, behind an interface so
// tests can make any step fail (or stop the "process" right there) and check
// what a crash at that point leaves on disk. Every step answers a Status: its
// words are the system's own ("Permission denied"), its kind what a caller
// may act on.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/status.h"

namespace engine {

// A system call's failure as the layer tells it: the code's own words, and
// its kind when it is one a caller acts on (no such file, too large, a
// folder, a lock held elsewhere).
Status SystemFailure(const std::error_code& error);

// A file opened for writing. The destructor closes it if Close was not called.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual Status Write(std::string_view data) = 0;
  // Pushes everything written so far to the disk (fsync).
  virtual Status Sync() = 0;
  virtual Status Close() = 0;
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
  // The whole content of a file of at most `maxBytes`: Kind::NotFound when
  // there is none, Kind::TooLarge past the limit (nothing past it is read),
  // Kind::Folder for a folder and Kind::NotRegular for a device or a pipe,
  // whose reads may never end.
  virtual Status Read(const std::string& path, std::string& text, std::size_t maxBytes) = 0;
  // True for any entry at `path`, file or folder.
  virtual bool Exists(const std::string& path) = 0;
  virtual Status CreateFolders(const std::string& folder) = 0;
  // Creates the file, or empties an existing one.
  virtual std::unique_ptr<WritableFile> Create(const std::string& path, Status& status) = 0;
  // Replaces `to` atomically when it exists.
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  virtual Status Remove(const std::string& path) = 0;
  // Makes renames and creations inside the folder durable (fsync of the folder).
  virtual Status SyncFolder(const std::string& folder) = 0;
  // The names (not paths) of the entries in `folder`.
  virtual Status List(const std::string& folder, std::vector<std::string>& names) = 0;
  // Takes the advisory lock of the file at `path`, made if missing. With
  // `wait` it waits for another holder to let go; without it a held lock
  // fails at once with Kind::Busy.
  virtual std::unique_ptr<FileLock> Lock(const std::string& path, bool wait, Status& status) = 0;
  // The file that replacing `path` must replace so a symbolic link stays a
  // link: where the chain of links at `path` ends (a dangling link's target),
  // or `path` itself when it is no link or the chain loops. A layer without
  // links answers `path`.
  virtual std::string WriteTarget(const std::string& path) { return path; }
};

// The real file system (POSIX calls). Not in the page's build.
std::shared_ptr<FileLayer> DiskFileLayer();

// The files the app reads its assets and data from, the one source above
// which every reader is the same: the disk natively; on the page, which has
// no file system, the assets packed into the program at build time
// (read-only: every write is refused). The platform's build picks it.
std::shared_ptr<FileLayer> PlatformFiles();

// Why Read refused a file, in a player's words: "it is a folder, not a file",
// "it is larger than 4 MiB (4194304 bytes), the most it may hold".
std::string ReadErrorWords(const Status& refusal, std::size_t maxBytes);

}  // namespace engine
