// The disk's file layer answers one status type: a refusal says which kind it
// is (the callers act on missing, too large, a folder, a device, a held lock)
// and keeps the system's own words, and the read refusals read as a player's
// sentence.
#include "engine/prefs/file_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/temp_folder.h"

namespace {

using engine::DiskFileLayer;
using engine::ReadErrorWords;
using engine::Status;
using testing_support::TempFolder;
using testing_support::WriteText;

// The limit is inclusive: small.txt holds exactly 4 bytes and is read, large.txt holds 5 and is
// refused as TooLarge. A size check that refused at the limit instead of past it would fail on the
// last read here.
TEST(DiskFileLayer, ARefusedReadSaysItsKindAndLeavesNoText) {
  TempFolder folder;
  WriteText(folder / "small.txt", "four");
  WriteText(folder / "large.txt", "five!");
  const struct {
    const char* name;
    std::string path;
    Status::Kind kind;
    const char* systemWords;  // the status's own words
    const char* sentence;     // ReadErrorWords at a limit of 4 bytes
  } cases[] = {
      {"missing", folder / "none.txt", Status::Kind::NotFound, "No such file or directory", "there is no such file"},
      {"a folder", folder.path().string(), Status::Kind::Folder, "Is a directory", "it is a folder, not a file"},
      {"a device", "/dev/zero", Status::Kind::NotRegular, "not a regular file",
       "it is a device or a pipe, not a regular file"},
      {"past the limit", folder / "large.txt", Status::Kind::TooLarge, "File too large",
       "it is larger than 4 bytes, the most it may hold"},
      {"a folder on the way", folder / "small.txt/inner.txt", Status::Kind::Other, "Not a directory",
       "not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with text in it, so the empty string expected below proves that a refused Read clears
    // its output and a caller can't mistake old text for the file's.
    std::string text = "left over";
    const Status read = DiskFileLayer()->Read(c.path, text, 4);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_TRUE(read.Is(c.kind));
    EXPECT_EQ(read.error, c.systemWords);
    EXPECT_EQ(ReadErrorWords(read, 4), c.sentence);
    EXPECT_EQ(text, "");
  }
  std::string text;
  const Status read = DiskFileLayer()->Read(folder / "small.txt", text, 4);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.kind, Status::Kind::None);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(text, "four");
}

TEST(DiskFileLayer, ALockHeldElsewhereIsBusyUntilItIsLetGo) {
  TempFolder folder;
  const std::string path = folder / "prefs.lock";
  // Set to the opposite of the expected outcome, as is the second status below, so each check
  // proves that Lock itself wrote the answer.
  Status first = Status::Failed("not taken yet");
  auto held = DiskFileLayer()->Lock(path, /*wait=*/false, first);
  ASSERT_TRUE(held);
  EXPECT_TRUE(first.ok);

  Status second = Status::Done();
  // The first handle is still alive here. With wait false the call answers Busy at once; a waiting
  // call would hang, since this same thread holds the lock.
  EXPECT_FALSE(DiskFileLayer()->Lock(path, /*wait=*/false, second));
  EXPECT_TRUE(second.Is(Status::Kind::Busy));
  EXPECT_FALSE(second.error.empty());

  // Destroying the handle is what lets the lock go; the same path can then be locked again, even
  // though second still carries the Busy answer until Lock overwrites it.
  held.reset();
  EXPECT_TRUE(DiskFileLayer()->Lock(path, /*wait=*/false, second));
  EXPECT_TRUE(second.ok);
}

TEST(DiskFileLayer, AStepThatFailsKeepsTheSystemsKindAndWords) {
  TempFolder folder;
  const struct {
    const char* name;
    // Holds a finished result: the steps run while the array is being built, before the loop. None
    // of them creates anything, so the folder is still empty for each one.
    Status step;
    Status::Kind kind;
  } cases[] = {
      {"rename of a missing file", DiskFileLayer()->Rename(folder / "none", folder / "other"), Status::Kind::NotFound},
      {"remove of a missing file", DiskFileLayer()->Remove(folder / "none"), Status::Kind::NotFound},
      {"list of a missing folder",
       [&] {
         std::vector<std::string> names;
         return DiskFileLayer()->List(folder / "none", names);
       }(),
       Status::Kind::NotFound},
      {"sync of a missing folder", DiskFileLayer()->SyncFolder(folder / "none"), Status::Kind::NotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.step.ok);
    EXPECT_EQ(c.step.kind, c.kind);
    EXPECT_EQ(c.step.error, "No such file or directory");
  }
}

}  // namespace
