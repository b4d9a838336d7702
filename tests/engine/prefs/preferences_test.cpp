/*
 * Exercises the integer key store from its in-memory rules up to its file. A change only marks the
 * store dirty; the file is written by a flush, by the runtime as it steps a frame, or when the
 * store is destroyed. The file tests reopen the path with a second store to see what is really on
 * disk, and pass a fault-injecting file layer to count or break single steps of a write. A failed
 * write leaves the store dirty, so the next flush tries again.
 */
#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/prefs/faulty_file_layer.h"
#include "engine/prefs/prefs_temp_files.h"
#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::FaultyFileLayer;
using testing_support::FileOp;
using testing_support::LogCapture;
using testing_support::ReadText;
using testing_support::TempFolder;
using Values = std::map<std::string, int>;

TEST(PreferencesStore, AbsentKeysReadZeroAndDeletedKeysAreAbsent) {
  // Built without a file, yet it keeps the same dirty flag: a flush clears it although there is
  // nowhere to write.
  engine::Preferences prefs;
  EXPECT_EQ(prefs.GetInt("Level"), 0);
  EXPECT_EQ(prefs.GetInt("Level", 7), 7);
  EXPECT_FALSE(prefs.HasKey("Level"));

  prefs.SetInt("Level", 3);
  prefs.SetInt("TotalMoney", -5);
  EXPECT_TRUE(prefs.HasKey("Level"));
  EXPECT_EQ(prefs.GetInt("Level", 7), 3);
  EXPECT_TRUE(prefs.dirty());
  prefs.FlushIfDirty();
  EXPECT_FALSE(prefs.dirty());

  prefs.DeleteKey("Missing");
  EXPECT_FALSE(prefs.dirty()) << "deleting an absent key changes nothing";
  prefs.DeleteKey("Level");
  EXPECT_TRUE(prefs.dirty());
  EXPECT_FALSE(prefs.HasKey("Level"));
  EXPECT_EQ(prefs.GetInt("Level"), 0);
  // Deleting one key leaves its neighbour alone, and a negative value is kept as it is.
  EXPECT_EQ(prefs.GetInt("TotalMoney"), -5);

  prefs.DeleteAll();
  EXPECT_TRUE(prefs.values().empty());
}

class PreferencesFile : public ::testing::Test {
 protected:
  TempFolder folder;
  LogCapture log;
  // Built from folder, so it must stay declared after it. Neither save nor nested exists at the
  // start, which makes the first write create both.
  std::string path = folder / "save/nested/prefs.json";
};

TEST_F(PreferencesFile, ValuesSurviveReopeningInAFolderMadeOnDemand) {
  // The two ends of the int range, and a stored 0, which must come back as a present key and not
  // be dropped as if it were the default.
  const Values written = {{"Level", 12}, {"Min", INT_MIN}, {"Max", INT_MAX}, {"Zero", 0}};
  {
    auto prefs = engine::Preferences::OpenFile(path);
    EXPECT_TRUE(prefs->values().empty());
    for (const auto& [key, value] : written) prefs->SetInt(key, value);
    prefs->FlushIfDirty();
  }
  // Read with the JSON library rather than the store, so an error made alike in writing and
  // loading can't cancel itself out.
  EXPECT_EQ(nlohmann::json::parse(ReadText(path)).get<Values>(), written) << "an object of string -> integer";
  {
    auto prefs = engine::Preferences::OpenFile(path);
    EXPECT_EQ(prefs->values(), written);
    prefs->DeleteKey("Zero");
    prefs->SetInt("Level", 13);
    // No explicit flush: the store writes what is pending when it goes away.
  }
  EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), (Values{{"Level", 13}, {"Min", INT_MIN}, {"Max", INT_MAX}}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesFile, ManyChangesInOneFrameAreWrittenOnce) {
  auto files = std::make_shared<FaultyFileLayer>();
  // The runtime takes over the store, while the test keeps its own pointer to the file layer to
  // read the counts.
  engine::Runtime runtime({}, nullptr, engine::Preferences::OpenFile(path, files));
  for (int i = 0; i < 20; ++i) runtime.prefs().SetInt("Key" + std::to_string(i), i);
  EXPECT_EQ(files->count(FileOp::Create), 0) << "setting a key only marks the store dirty";

  runtime.StepFrames(1);
  EXPECT_EQ(files->count(FileOp::Create), 1);
  EXPECT_EQ(files->count(FileOp::Rename), 1);
  EXPECT_EQ(nlohmann::json::parse(ReadText(path)).size(), 20u);

  runtime.StepFrames(3);
  EXPECT_EQ(files->count(FileOp::Create), 1) << "frames without changes write nothing";

  runtime.prefs().SetInt("Key0", 100);
  runtime.prefs().SetInt("Key0", 101);
  runtime.StepFrames(1);
  // Two sets of the same key within one frame cost one more write, taking the count from 1 to 2,
  // and the later value, 101, is the one saved.
  EXPECT_EQ(files->count(FileOp::Create), 2);
  EXPECT_EQ(engine::Preferences::OpenFile(path)->GetInt("Key0"), 101);
}

TEST_F(PreferencesFile, AFailedWriteIsReportedOnceAndRetriedAtTheNextFlush) {
  auto files = std::make_shared<FaultyFileLayer>();
  auto prefs = engine::Preferences::OpenFile(path, files);
  prefs->SetInt("Level", 4);
  prefs->FlushIfDirty();
  // The next two renames fail. Set after the first flush, so Level 4 is already on disk as the old
  // state that must survive.
  files->Fail(FileOp::Rename, 2);

  prefs->SetInt("Level", 5);
  prefs->FlushIfDirty();
  prefs->FlushIfDirty();
  EXPECT_TRUE(prefs->dirty());
  EXPECT_EQ(engine::Preferences::OpenFile(path)->GetInt("Level"), 4);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
  EXPECT_TRUE(testing_support::PrefsTempFiles(path).empty()) << "a failed write cleans its temporary file";

  prefs->FlushIfDirty();
  EXPECT_FALSE(prefs->dirty());
  // Failed attempts count too: one rename for Level 4, two that failed and the retry that passed
  // make 4.
  EXPECT_EQ(files->count(FileOp::Rename), 4);
  EXPECT_EQ(engine::Preferences::OpenFile(path)->GetInt("Level"), 5);
  EXPECT_EQ(log.lines().size(), 1u);

  // A later failure, after a success, is reported again.
  files->Fail(FileOp::Sync);
  prefs->SetInt("Level", 6);
  prefs->FlushIfDirty();
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PreferencesFile, WithTheLogOffAFailedWriteIsToldOnStderrAndKeptAsTheSaveProblem) {
  auto files = std::make_shared<FaultyFileLayer>();
  auto prefs = engine::Preferences::OpenFile(path, files);
  const bool wasEnabled = engine::Log::Enabled();
  // The switch is global to the process, so the earlier setting is put back before the checks.
  engine::Log::SetEnabled(false);  // as in the game scene
  files->Fail(FileOp::Rename, 2);
  prefs->SetInt("Level", 5);
  ::testing::internal::CaptureStderr();
  prefs->FlushIfDirty();
  prefs->FlushIfDirty();
  const std::string told = ::testing::internal::GetCapturedStderr();
  engine::Log::SetEnabled(wasEnabled);

  // rfind with start 0 can match only at the beginning, so this is a prefix test. The next check
  // searches from position 1, past that first prefix, to show that two failed flushes gave one
  // message.
  EXPECT_EQ(told.rfind("blockfuze: could not write preferences file '" + path + "'", 0), 0u) << told;
  EXPECT_EQ(told.find("blockfuze:", 1), std::string::npos) << "told once: " << told;
  EXPECT_NE(prefs->saveProblem().find("rename"), std::string::npos) << prefs->saveProblem();
  // Both planned failures are used up, so this third attempt succeeds and clears the stored
  // problem.
  prefs->FlushIfDirty();
  EXPECT_TRUE(prefs->saveProblem().empty()) << "the retry went through";
  EXPECT_EQ(engine::Preferences::OpenFile(path)->GetInt("Level"), 5);
}

}  // namespace
