/*
 * Puts a checkpoint between a file writer and the disk layer. Check counts the attempt and decides
 * whether the step goes ahead; created files come wrapped in File, which calls back into the same
 * Check, so the layer and its files share one set of counts, planned failures and crash state.
 * Exists, CreateFolders, Remove and List are not counted and cannot be failed singly, but they
 * stop working after a crash. The layer must outlive the files it creates, since they hold a
 * reference to it.
 */
#pragma once
// The real disk with injected failures: an operation can be made to fail a
// number of times, or to fail and "crash" (every later operation fails too,
// so nothing after that point reaches the disk). Counts every operation, and
// can run a test's step in the middle of a write (`duringWrite`).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/file_layer.h"

namespace testing_support {

enum class FileOp { Read, Lock, Create, Write, Sync, Close, Rename, SyncFolder };

inline const char* FileOpName(FileOp op) {
  switch (op) {
    case FileOp::Read:
      return "Read";
    case FileOp::Lock:
      return "Lock";
    case FileOp::Create:
      return "Create";
    case FileOp::Write:
      return "Write";
    case FileOp::Sync:
      return "Sync";
    case FileOp::Close:
      return "Close";
    case FileOp::Rename:
      return "Rename";
    case FileOp::SyncFolder:
      return "SyncFolder";
  }
  return "?";
}

class FaultyFileLayer : public engine::FileLayer {
 public:
  // Runs before each write of a file's content, once the temporary file exists.
  std::function<void()> duringWrite;

  // Replaces any number still pending for this operation rather than adding to it; 0 cancels it.
  void Fail(FileOp op, int times = 1) { failures_[op] = times; }
  void CrashAt(FileOp op) { crashAt_ = op; }
  bool crashed() const { return crashed_; }
  // Counts attempts, including those that failed or came after the crash.
  int count(FileOp op) const {
    auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
  }

  engine::Status Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    if (auto e = Check(FileOp::Read); !e.ok) return e;
    return disk_->Read(path, text, maxBytes);
  }
  // There is no status to return here, so after a crash every path is reported as absent.
  bool Exists(const std::string& path) override { return !crashed_ && disk_->Exists(path); }
  engine::Status CreateFolders(const std::string& folder) override {
    return crashed_ ? Dead() : disk_->CreateFolders(folder);
  }
  std::unique_ptr<engine::WritableFile> Create(const std::string& path, engine::Status& error) override {
    if (!(error = Check(FileOp::Create)).ok) return nullptr;
    auto file = disk_->Create(path, error);
    if (!file) return nullptr;
    return std::make_unique<File>(*this, std::move(file));
  }
  engine::Status Rename(const std::string& from, const std::string& to) override {
    if (auto e = Check(FileOp::Rename); !e.ok) return e;
    return disk_->Rename(from, to);
  }
  // Still works after a planned failure, so a writer can clean up its temporary file; after a
  // crash it cannot, and the file stays behind.
  engine::Status Remove(const std::string& path) override { return crashed_ ? Dead() : disk_->Remove(path); }
  engine::Status SyncFolder(const std::string& folder) override {
    if (auto e = Check(FileOp::SyncFolder); !e.ok) return e;
    return disk_->SyncFolder(folder);
  }
  engine::Status List(const std::string& folder, std::vector<std::string>& names) override {
    return crashed_ ? Dead() : disk_->List(folder, names);
  }
  std::unique_ptr<engine::FileLock> Lock(const std::string& path, bool wait, engine::Status& error) override {
    if (!(error = Check(FileOp::Lock)).ok) return nullptr;
    return disk_->Lock(path, wait, error);
  }
  std::string WriteTarget(const std::string& path) override { return disk_->WriteTarget(path); }

 private:
  class File : public engine::WritableFile {
   public:
    File(FaultyFileLayer& layer, std::unique_ptr<engine::WritableFile> file) : layer_(layer), file_(std::move(file)) {}
    engine::Status Write(std::string_view data) override {
      // Runs before Check, so a hook that calls Fail or CrashAt for Write affects this very write.
      if (layer_.duringWrite) layer_.duringWrite();
      if (auto e = layer_.Check(FileOp::Write); !e.ok) {
        // For 11 bytes, the first 5 are passed on. The result of this partial write is dropped,
        // and the caller gets the injected error.
        file_->Write(data.substr(0, data.size() / 2));  // torn: half of it made it out
        return e;
      }
      return file_->Write(data);
    }
    engine::Status Sync() override {
      if (auto e = layer_.Check(FileOp::Sync); !e.ok) return e;
      return file_->Sync();
    }
    engine::Status Close() override {
      if (auto e = layer_.Check(FileOp::Close); !e.ok) return e;
      return file_->Close();
    }

   private:
    FaultyFileLayer& layer_;
    std::unique_ptr<engine::WritableFile> file_;
  };

  // Planned failures and crashes give the same I/O error; only crashed() tells them apart.
  static engine::Status Dead() { return engine::SystemFailure(std::make_error_code(std::errc::io_error)); }

  // The order matters: the count comes first, so refused attempts are included, and a crash wins
  // over a planned failure. After Fail(Write, 2) two writes fail while the number goes 2, 1, 0;
  // the third goes through, and count(Write) is 3.
  engine::Status Check(FileOp op) {
    ++counts_[op];
    if (crashed_) return Dead();
    // While no crash point is set the optional is empty and equals no operation.
    if (crashAt_ == op) {
      crashed_ = true;
      return Dead();
    }
    if (auto it = failures_.find(op); it != failures_.end() && it->second > 0) {
      --it->second;
      return Dead();
    }
    return engine::Status::Done();
  }

  std::shared_ptr<engine::FileLayer> disk_ = engine::DiskFileLayer();
  std::map<FileOp, int> failures_;
  std::optional<FileOp> crashAt_;
  bool crashed_ = false;
  std::map<FileOp, int> counts_;
};

}  // namespace testing_support
