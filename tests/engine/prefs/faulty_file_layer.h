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

  void Fail(FileOp op, int times = 1) { failures_[op] = times; }
  void CrashAt(FileOp op) { crashAt_ = op; }
  bool crashed() const { return crashed_; }
  int count(FileOp op) const {
    auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
  }

  std::error_code Read(const std::string& path, std::string& text, std::size_t maxBytes) override {
    if (auto e = Check(FileOp::Read)) return e;
    return disk_->Read(path, text, maxBytes);
  }
  bool Exists(const std::string& path) override { return !crashed_ && disk_->Exists(path); }
  std::error_code CreateFolders(const std::string& folder) override {
    return crashed_ ? Dead() : disk_->CreateFolders(folder);
  }
  std::unique_ptr<engine::WritableFile> Create(const std::string& path, std::error_code& error) override {
    if ((error = Check(FileOp::Create))) return nullptr;
    auto file = disk_->Create(path, error);
    if (!file) return nullptr;
    return std::make_unique<File>(*this, std::move(file));
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    if (auto e = Check(FileOp::Rename)) return e;
    return disk_->Rename(from, to);
  }
  std::error_code Remove(const std::string& path) override { return crashed_ ? Dead() : disk_->Remove(path); }
  std::error_code SyncFolder(const std::string& folder) override {
    if (auto e = Check(FileOp::SyncFolder)) return e;
    return disk_->SyncFolder(folder);
  }
  std::error_code List(const std::string& folder, std::vector<std::string>& names) override {
    return crashed_ ? Dead() : disk_->List(folder, names);
  }
  std::unique_ptr<engine::FileLock> Lock(const std::string& path, bool wait, std::error_code& error) override {
    if ((error = Check(FileOp::Lock))) return nullptr;
    return disk_->Lock(path, wait, error);
  }
  std::string WriteTarget(const std::string& path) override { return disk_->WriteTarget(path); }

 private:
  class File : public engine::WritableFile {
   public:
    File(FaultyFileLayer& layer, std::unique_ptr<engine::WritableFile> file) : layer_(layer), file_(std::move(file)) {}
    std::error_code Write(std::string_view data) override {
      if (layer_.duringWrite) layer_.duringWrite();
      if (auto e = layer_.Check(FileOp::Write)) {
        file_->Write(data.substr(0, data.size() / 2));  // torn: half of it made it out
        return e;
      }
      return file_->Write(data);
    }
    std::error_code Sync() override {
      if (auto e = layer_.Check(FileOp::Sync)) return e;
      return file_->Sync();
    }
    std::error_code Close() override {
      if (auto e = layer_.Check(FileOp::Close)) return e;
      return file_->Close();
    }

   private:
    FaultyFileLayer& layer_;
    std::unique_ptr<engine::WritableFile> file_;
  };

  static std::error_code Dead() { return std::make_error_code(std::errc::io_error); }

  std::error_code Check(FileOp op) {
    ++counts_[op];
    if (crashed_) return Dead();
    if (crashAt_ == op) {
      crashed_ = true;
      return Dead();
    }
    if (auto it = failures_.find(op); it != failures_.end() && it->second > 0) {
      --it->second;
      return Dead();
    }
    return {};
  }

  std::shared_ptr<engine::FileLayer> disk_ = engine::DiskFileLayer();
  std::map<FileOp, int> failures_;
  std::optional<FileOp> crashAt_;
  bool crashed_ = false;
  std::map<FileOp, int> counts_;
};

}  // namespace testing_support
