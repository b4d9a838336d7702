/*
 * Runs a preference store against real files in a temporary folder and checks what a later open
 * finds there. A test prepares the file, opens it with a plain store or through a FaultyFileLayer
 * that fails or crashes at a chosen operation, and then reads the path again around that layer.
 * The captured log is part of the result: silent after crashes and leftovers, one line when a file
 * has to be set aside. Table cases share one folder, path and log, so the loops reset what an
 * earlier case could leave behind.
 */
#include "engine/prefs/prefs_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/faulty_file_layer.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_temp_files.h"
#include "engine/services/log_capture.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::FaultyFileLayer;
using testing_support::FileOp;
using testing_support::LogCapture;
using testing_support::PrefsTempFiles;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;
using Values = std::map<std::string, int>;
using Names = std::vector<std::string>;

class PrefsFileOnDisk : public ::testing::Test {
 protected:
  TempFolder folder;
  LogCapture log;
  std::string path = folder / "prefs.json";

  // There is no explicit flush: the store writes its pending changes when it is destroyed at the
  // end of this function. Values are merged into what the file already holds, so remove the file
  // first to get exactly `values`.
  void Save(const Values& values) {
    auto prefs = engine::Preferences::OpenFile(path);
    for (const auto& [key, value] : values) prefs->SetInt(key, value);
  }
  // symlink_status looks at the entry itself, so a dangling symbolic link counts as existing too.
  bool Exists(const std::string& p) const { return std::filesystem::exists(std::filesystem::symlink_status(p)); }
};

// A crash at each step of a write: reopening gives exactly the old or the new
// state, never a torn file, and the temporary file is cleaned away.
TEST_F(PrefsFileOnDisk, ACrashAtAnyStepOfAWriteLeavesTheOldOrTheNewState) {
  const Values oldState = {{"Level", 1}, {"TotalMoney", 1000}};
  const Values newState = {{"Level", 2}, {"TotalMoney", 950}, {"UseHammer", 1}};
  struct Case {
    FileOp crashAt;
    bool newStateVisible;
  };
  // The rename is the commit point: a crash at it or before it keeps the old file, while syncing
  // the folder comes after it and so already shows the new state.
  const Case cases[] = {
      {FileOp::Lock, false},  {FileOp::Create, false}, {FileOp::Write, false},     {FileOp::Sync, false},
      {FileOp::Close, false}, {FileOp::Rename, false}, {FileOp::SyncFolder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::FileOpName(c.crashAt));
    // Save merges, so a UseHammer left by an earlier case would otherwise survive into the old
    // state.
    std::filesystem::remove(path);
    Save(oldState);
    {
      auto files = std::make_shared<FaultyFileLayer>();
      auto prefs = engine::Preferences::OpenFile(path, files);
      // Armed after the open, because loading takes a lock as well and would crash first in the
      // Lock case.
      files->CrashAt(c.crashAt);
      for (const auto& [key, value] : newState) prefs->SetInt(key, value);
      prefs->FlushIfDirty();
      // Without this, a write that never reached the step would pass as "old state kept".
      ASSERT_TRUE(files->crashed());
    }  // nothing after the crash reaches the disk, not even the final flush
    log.Clear();

    // This open also does the cleaning, so the check for temporary files has to follow it.
    EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), c.newStateVisible ? newState : oldState);
    EXPECT_TRUE(log.lines().empty()) << "no file was found torn: " << log.lines().front();
    EXPECT_EQ(PrefsTempFiles(path), Names{});
    EXPECT_FALSE(Exists(path + ".corrupt-1"));
  }
}

// Temporary files of writes that never reached their rename, of this or any
// other process, go at the next load; files that only look alike stay.
TEST_F(PrefsFileOnDisk, StaleTemporaryFilesAreIgnoredAndRemoved) {
  struct Case {
    const char* name;
    bool mainFile;
    const char* tempName;
    const char* tempText;
  };
  const Case cases[] = {
      {"half a write beside the file", true, "prefs.json.tmp.4242.7", "{\"Level\": 9"},
      {"a complete but unrenamed write", true, "prefs.json.tmp.4242.8", "{\"Level\": 9}"},
      {"no file yet", false, "prefs.json.tmp.17.1", "{\"Lev"},
      {"the single temporary name of old", true, "prefs.json.tmp", "{\"Level\": 9"},
  };
  // The first name goes on with a letter after "tmp", the second belongs to another preference
  // file.
  const std::string lookAlikes[] = {folder / "prefs.json.tmpl", folder / "other.json.tmp.1.1"};
  for (const std::string& other : lookAlikes) WriteText(other, "keep");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    if (c.mainFile) Save({{"Level", 3}});
    // Written after Save, whose own open would already have removed it.
    WriteText(folder / c.tempName, c.tempText);

    auto prefs = engine::Preferences::OpenFile(path);
    // Even the complete text with Level 9 is not adopted: the renamed file's 3 counts, or nothing
    // at all.
    EXPECT_EQ(prefs->values(), (c.mainFile ? Values{{"Level", 3}} : Values{}));
    EXPECT_EQ(PrefsTempFiles(path), Names{});
    EXPECT_TRUE(log.lines().empty());
  }
  for (const std::string& other : lookAlikes) EXPECT_EQ(ReadText(other), "keep") << other;
}

TEST_F(PrefsFileOnDisk, AnUnusableFileIsKeptAsideAndTheStoreStartsFromDefaults) {
  struct Case {
    const char* kind;
    std::string text;
    bool readFails = false;
  };
  // The limits are those of a 32-bit int: 2147483648 is one above the largest value, -2147483649
  // one below the smallest. 1e3 is refused although it equals 1000.
  const Case cases[] = {
      {"not JSON", "{\"Level\": 3,"},
      {"empty", ""},
      {"an array", "[1, 2]"},
      {"a number", "42"},
      {"a string value", R"({"Level": 3, "Coins": "12"})"},
      {"a fractional value", R"({"Level": 1.5})"},
      {"an exponent", R"({"Level": 1e3})"},
      {"a bool value", R"({"IsSoundOn": true})"},
      {"a null value", R"({"Level": null})"},
      {"a nested object", R"({"Level": {"n": 1}})"},
      {"above the integer range", R"({"TotalMoney": 2147483648})"},
      {"below the integer range", R"({"TotalMoney": -2147483649})"},
      {"unreadable", R"({"Level": 3})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Clears the previous case's .corrupt-1 too; otherwise this file would be kept under the next
    // number.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    WriteText(path, c.text);
    log.Clear();

    auto files = std::make_shared<FaultyFileLayer>();
    // The text of this case is valid, so the failing read alone makes the file unusable.
    if (c.readFails) files->Fail(FileOp::Read);
    auto prefs = engine::Preferences::OpenFile(path, files);

    EXPECT_TRUE(prefs->values().empty());
    const std::string aside = path + ".corrupt-1";
    EXPECT_EQ(ReadText(aside), c.text) << "the file is kept whole";
    EXPECT_FALSE(Exists(path));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("'" + path + "'"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("'" + aside + "'"), std::string::npos) << log.lines()[0];

    // Setting the file aside frees the path, so the next flush creates a fresh file holding just
    // this value.
    prefs->SetInt("Level", 1);
    prefs->FlushIfDirty();
    EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), (Values{{"Level", 1}}));
  }
}

TEST_F(PrefsFileOnDisk, ACorruptFileNeverReplacesOneKeptEarlier) {
  WriteText(path + ".corrupt-1", "first");
  WriteText(path + ".corrupt-2", "second");
  WriteText(path, "third");

  // The load alone moves the file; the store is dropped at once. With 1 and 2 taken, the copy gets
  // number 3.
  engine::Preferences::OpenFile(path);

  EXPECT_EQ(ReadText(path + ".corrupt-1"), "first");
  EXPECT_EQ(ReadText(path + ".corrupt-2"), "second");
  EXPECT_EQ(ReadText(path + ".corrupt-3"), "third");
}

TEST_F(PrefsFileOnDisk, ACorruptFileThatCannotBeMovedIsNeverOverwritten) {
  WriteText(path, "not json");
  auto files = std::make_shared<FaultyFileLayer>();
  // Blocks the move aside. A write ends in a rename too, so the Create count at the end is what
  // shows that no write was even begun.
  files->Fail(FileOp::Rename);
  {
    auto prefs = engine::Preferences::OpenFile(path, files);
    EXPECT_TRUE(prefs->values().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not be kept aside"), std::string::npos) << log.lines()[0];
    prefs->SetInt("Level", 2);
    prefs->FlushIfDirty();
    EXPECT_EQ(prefs->GetInt("Level"), 2) << "the store still works in memory";
  }
  // Read after the block, so the flush on destruction is covered as well as the explicit one.
  EXPECT_EQ(ReadText(path), "not json");
  EXPECT_EQ(files->count(FileOp::Create), 0);
}

}  // namespace
