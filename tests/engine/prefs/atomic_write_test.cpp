// The one atomic file writer of every save: a failed step leaves the old file
// whole and says why, a crash at any step leaves the old or the new content,
// no temporary file stays beside it, and a link stays a link.
#include "engine/prefs/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/faulty_file_layer.h"
#include "engine/prefs/prefs_temp_files.h"
#include "engine/services/temp_folder.h"

namespace {

using engine::WriteFileAtomically;
using testing_support::FaultyFileLayer;
using testing_support::FileOp;
using testing_support::PrefsTempFiles;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;
using Names = std::vector<std::string>;

TEST(WriteFileAtomically, AFailedStepLeavesTheOldFileWholeAndNoTemporary) {
  const struct {
    FileOp op;
    const char* says;  // how the message starts
  } cases[] = {
      {FileOp::Create, "create '"}, {FileOp::Write, "write: "},   {FileOp::Sync, "sync: "},
      {FileOp::Close, "close: "},   {FileOp::Rename, "rename: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing_support::FileOpName(c.op));
    TempFolder folder;
    const std::string path = folder / "level.json";
    WriteText(path, "old content");
    FaultyFileLayer files;
    files.Fail(c.op);
    const auto written = WriteFileAtomically(files, path, "new content that is longer");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error.rfind(c.says, 0), 0u) << written.error;
    EXPECT_GT(written.error.size(), std::string(c.says).size()) << "and why";
    EXPECT_EQ(ReadText(path), "old content");
    EXPECT_EQ(PrefsTempFiles(path), Names{});
  }
}

// The new content is in place, but the rename may not outlast a power cut:
// the caller hears of it.
TEST(WriteFileAtomically, AFolderThatCannotBeSyncedIsSaid) {
  TempFolder folder;
  const std::string path = folder / "level.json";
  WriteText(path, "old content");
  FaultyFileLayer files;
  files.Fail(FileOp::SyncFolder);
  const auto written = WriteFileAtomically(files, path, "new content");
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.error.rfind("sync folder: ", 0), 0u) << written.error;
  EXPECT_EQ(ReadText(path), "new content");
  EXPECT_EQ(PrefsTempFiles(path), Names{});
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
  EXPECT_EQ(PrefsTempFiles(path), Names{});
}

// Each write has a temporary file of its own: one left by a crashed write
// (of this or another copy of the game) is never taken over or renamed in.
TEST(WriteFileAtomically, TwoWritesNeverShareATemporaryFile) {
  TempFolder folder;
  const std::string path = folder / "level.json";
  {
    FaultyFileLayer files;
    files.CrashAt(FileOp::Rename);
    WriteFileAtomically(files, path, "first, never renamed");
  }
  const Names left = PrefsTempFiles(path);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind("level.json.tmp.", 0), 0u) << left[0];
  FaultyFileLayer files;
  ASSERT_TRUE(WriteFileAtomically(files, path, "second").ok);
  EXPECT_EQ(ReadText(path), "second");
  EXPECT_EQ(ReadText(folder / left[0]), "first, never renamed") << "the other write's file is untouched";
}

TEST(WriteFileAtomically, ALinkStaysALinkToTheReplacedFile) {
  TempFolder folder;
  const std::string real = folder / "real.json", link = folder / "level.json";
  WriteText(real, "old content");
  std::filesystem::create_symlink("real.json", link);
  FaultyFileLayer files;
  ASSERT_TRUE(WriteFileAtomically(files, link, "new content").ok);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadText(real), "new content");
}

TEST(WriteFileAtomically, TheTemporaryFileMayBeNamedAfterAnotherFile) {
  TempFolder folder;
  const std::string owner = folder / "prefs.json", copy = folder / "prefs.json.corrupt-1";
  FaultyFileLayer files;
  files.CrashAt(FileOp::Rename);
  WriteFileAtomically(files, copy, "kept aside", owner);
  EXPECT_EQ(PrefsTempFiles(owner).size(), 1u) << "the owner's cleanup finds it";
}

}  // namespace
