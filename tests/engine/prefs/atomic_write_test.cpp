#include "game/framework/io/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/faulty_file_layer.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::FaultyFileLayer;
using testing_support::FileOp;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;
using zu::tarn::framework::io::WriteFileAtomically;

constexpr FileOp kSteps[] = {FileOp::Create, FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename};

TEST(WriteFileAtomically, AFailedStepLeavesTheOldFileWholeAndNoTemporary) {
  for (const FileOp op : kSteps) {
    SCOPED_TRACE(testing_support::FileOpName(op));
    TempFolder folder;
    const std::string path = folder / "level.json";
    WriteText(path, "old content");
    FaultyFileLayer files;
    files.Fail(op);
    const auto written = WriteFileAtomically(files, path, "new content that is longer");
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find(path), std::string::npos) << written.error;
    EXPECT_EQ(ReadText(path), "old content");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  }
}

// A crash stops every later operation: what is on disk then is what a real
// crash at that step would leave.
TEST(WriteFileAtomically, ACrashAtAnyStepLeavesTheOldOrTheNewContent) {
  for (const FileOp op :
       {FileOp::Create, FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename, FileOp::SyncFolder}) {
    SCOPED_TRACE(testing_support::FileOpName(op));
    TempFolder folder;
    const std::string path = folder / "level.json";
    WriteText(path, "old content");
    FaultyFileLayer files;
    files.CrashAt(op);
    WriteFileAtomically(files, path, "new content that is longer");
    const std::string left = ReadText(path);
    EXPECT_TRUE(left == "old content" || left == "new content that is longer") << left;
    EXPECT_EQ(left == "new content that is longer", op == FileOp::SyncFolder);
  }
}

TEST(WriteFileAtomically, WritesThroughATemporaryFileInTheSameFolder) {
  TempFolder folder;
  const std::string path = folder / "new/level.json";
  FaultyFileLayer files;
  ASSERT_TRUE(WriteFileAtomically(files, path, "content").ok);
  EXPECT_EQ(ReadText(path), "content");
  EXPECT_EQ(files.count(FileOp::Sync), 1);
  EXPECT_EQ(files.count(FileOp::Rename), 1);
  EXPECT_EQ(files.count(FileOp::SyncFolder), 1);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
