/*
 * Checks what the preference store makes of the files it finds and what its writes leave behind,
 * using real files in a temporary folder. A load first decides between three outcomes: take the
 * file, take its usable entries and put a copy aside, or move the whole file aside and start
 * empty. A write then goes through a lock, a temporary file and a rename, and the tests break or
 * crash those steps through a fault-injecting file layer. Results are judged by reopening the path
 * with a fresh store, by reading the bytes, and by the captured log lines.
 */
#include "engine/prefs/prefs_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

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
  // Declared before path, which is built from it.
  TempFolder folder;
  LogCapture log;
  std::string path = folder / "prefs.json";

  // Nothing is flushed here: the store writes its changes when it is destroyed at the end of this
  // function. Opening also loads what the file already holds, so the values are merged into it; a
  // caller that wants exactly these values removes the file first.
  void Save(const Values& values) {
    auto prefs = engine::Preferences::OpenFile(path);
    for (const auto& [key, value] : values) prefs->SetInt(key, value);
  }
  // Looks at the entry itself without following a link, so a link whose target is missing still
  // counts as existing.
  bool Exists(const std::string& p) const { return std::filesystem::exists(std::filesystem::symlink_status(p)); }
};

// {"Key0": 0, "Key1": 1, ...}
std::string ManyKeys(std::size_t count) {
  // A comma goes before each entry but the first, so a count of 2 gives {"Key0":0,"Key1":1} and a
  // count of 0 gives {}.
  std::string text = "{";
  for (std::size_t i = 0; i < count; ++i)
    text += (i ? ",\"Key" : "\"Key") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A crash at each step of a write: reopening gives exactly the old or the new
// state, never a torn file, and the temporary file is cleaned away.
TEST_F(PrefsFileOnDisk, ACrashAtAnyStepOfAWriteLeavesTheOldOrTheNewState) {
  const Values oldState = {{"Level", 1}, {"TotalMoney", 1000}};
  // Changes both old values and adds a key, so a mixture of the two states would match neither.
  const Values newState = {{"Level", 2}, {"TotalMoney", 950}, {"UseHammer", 1}};
  struct Case {
    FileOp crashAt;
    // The rename is the step that switches states. A crash at the rename or before it leaves the
    // old file in place; SyncFolder comes after it, so by then a reader already finds the new one.
    bool newStateVisible;
  };
  const Case cases[] = {
      {FileOp::Lock, false},  {FileOp::Create, false}, {FileOp::Write, false},     {FileOp::Sync, false},
      {FileOp::Close, false}, {FileOp::Rename, false}, {FileOp::SyncFolder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::FileOpName(c.crashAt));
    std::filesystem::remove(path);
    Save(oldState);
    {
      auto files = std::make_shared<FaultyFileLayer>();
      auto prefs = engine::Preferences::OpenFile(path, files);
      // Armed only after the load, because a load takes the lock too and the Lock case would
      // otherwise crash there, before there was any write to test.
      files->CrashAt(c.crashAt);
      for (const auto& [key, value] : newState) prefs->SetInt(key, value);
      prefs->FlushIfDirty();
      ASSERT_TRUE(files->crashed());
    }  // nothing after the crash reaches the disk, not even the final flush
    // Drops whatever the crashed store reported, so the log check below speaks only of the
    // reopening.
    log.Clear();

    // Must come before the check for temporary files: it is this load that clears away what the
    // crashed write left.
    EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), c.newStateVisible ? newState : oldState);
    // The message is built only when the check fails, so front() is not called on an empty list.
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
    // False leaves no preference file at all, to show that the clean-up does not depend on finding
    // one.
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
  const std::string lookAlikes[] = {folder / "prefs.json.tmpl", folder / "other.json.tmp.1.1"};
  // Written once, outside the loop, and checked after it, so they have to survive the loads of all
  // the cases.
  for (const std::string& other : lookAlikes) WriteText(other, "keep");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    if (c.mainFile) Save({{"Level", 3}});
    WriteText(folder / c.tempName, c.tempText);

    auto prefs = engine::Preferences::OpenFile(path);
    // Level stays 3 even where the temporary file is complete JSON with Level 9: without its
    // rename a write never counted, so it is not recovered.
    EXPECT_EQ(prefs->values(), (c.mainFile ? Values{{"Level", 3}} : Values{}));
    EXPECT_EQ(PrefsTempFiles(path), Names{});
    EXPECT_TRUE(log.lines().empty());
  }
  for (const std::string& other : lookAlikes) EXPECT_EQ(ReadText(other), "keep") << other;
}

TEST_F(PrefsFileOnDisk, AnUnusableFileIsKeptAsideAndTheStoreStartsFromDefaults) {
  struct Case {
    const char* kind;
    // A std::string because one case holds a NUL byte. Its 12 characters of JSON and the NUL make
    // the length of 13 given there; without a length the text would end before the NUL and be
    // valid.
    std::string text;
    bool readFails = false;
  };
  const Case cases[] = {
      {"not JSON", "{\"Level\": 3,"},
      {"empty", ""},
      {"an array", "[1, 2]"},
      {"a number", "42"},
      {"a string", R"("Level")"},
      {"null", "null"},
      {"a NUL byte", std::string("{\"Level\": 3}\0", 13)},
      {"text after the object", R"({"Level": 3} {"Level": 4})"},
      {"unreadable", R"({"Level": 3})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Clears the aside file of the case before, which would otherwise push this one's name on to
    // .corrupt-2.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    WriteText(path, c.text);
    log.Clear();

    auto files = std::make_shared<FaultyFileLayer>();
    // Planned before OpenFile, since the load does the reading. The text of this case is valid
    // JSON, so only the failed read can make it unusable.
    if (c.readFails) files->Fail(FileOp::Read);
    auto prefs = engine::Preferences::OpenFile(path, files);

    EXPECT_TRUE(prefs->values().empty());
    const std::string aside = path + ".corrupt-1";
    EXPECT_EQ(ReadText(aside), c.text) << "the file is kept whole";
    // The file was moved, not copied, so the path stays free until the first write below creates
    // it anew.
    EXPECT_FALSE(Exists(path));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("'" + path + "'"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("'" + aside + "'"), std::string::npos) << log.lines()[0];

    prefs->SetInt("Level", 1);
    prefs->FlushIfDirty();
    EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), (Values{{"Level", 1}}));
  }
}

TEST_F(PrefsFileOnDisk, ACorruptFileNeverReplacesOneKeptEarlier) {
  WriteText(path + ".corrupt-1", "first");
  WriteText(path + ".corrupt-2", "second");
  WriteText(path, "third");

  engine::Preferences::OpenFile(path);

  EXPECT_EQ(ReadText(path + ".corrupt-1"), "first");
  EXPECT_EQ(ReadText(path + ".corrupt-2"), "second");
  // The number goes up to the first free one: 1 and 2 are taken, so the third file becomes
  // .corrupt-3 and the older ones keep their text.
  EXPECT_EQ(ReadText(path + ".corrupt-3"), "third");
}

TEST_F(PrefsFileOnDisk, ACorruptFileThatCannotBeMovedIsNeverOverwritten) {
  WriteText(path, "not json");
  auto files = std::make_shared<FaultyFileLayer>();
  // Moving a file aside is a rename as well, so this failure hits the load's attempt to keep the
  // bad file.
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
  EXPECT_EQ(ReadText(path), "not json");
  // Checked after the store is gone, so it covers the flush above and the one at destruction:
  // neither even created a temporary file. Writing would have destroyed the only copy of the
  // player's file.
  EXPECT_EQ(files->count(FileOp::Create), 0);
}

// One unusable entry costs that key alone: every other key keeps the
// player's value, the file as it was goes aside byte for byte, and the
// usable values replace it.
TEST_F(PrefsFileOnDisk, AFileWithUnusableEntriesKeepsEveryUsableValueAndACopyAside) {
  struct Case {
    const char* kind;
    std::string entry;      // beside "Level": 21 and "TotalMoney": 950
    Values values;          // what the store starts from
    std::string told;       // in the line that names the key
    // One line names the key and one says where the copy went. The last case needs 3, as its key
    // is both given twice and unusable.
    std::size_t lines = 2;  // with the one that says where the file went
  };
  const Values good = {{"Level", 21}, {"TotalMoney", 950}};
  const Case cases[] = {
      {"a string", R"("Coins": "12")", good, R"(key "Coins" holds a string, not an integer)"},
      {"a fraction", R"("Coins": 1.5)", good, R"(key "Coins" holds 1.5, not an integer)"},
      {"one point nought", R"("Coins": 1.0)", good, R"(key "Coins" holds 1.0, not an integer)"},
      {"an exponent", R"("Coins": 1e3)", good, R"(key "Coins" holds 1e3, not an integer)"},
      {"a boolean", R"("IsSoundOn": true)", good, R"(key "IsSoundOn" holds a boolean, not an integer)"},
      {"null", R"("Coins": null)", good, R"(key "Coins" holds null, not an integer)"},
      {"an object", R"("Coins": {"n": [1, {"m": 2}]})", good, R"(key "Coins" holds an object, not an integer)"},
      {"an array", R"("Coins": [1, 2])", good, R"(key "Coins" holds an array, not an integer)"},
      {"above the integer range", R"("Coins": 2147483648)", good,
       R"(key "Coins" holds 2147483648, out of the integer range)"},
      {"below the integer range", R"("Coins": -2147483649)", good,
       R"(key "Coins" holds -2147483649, out of the integer range)"},
      {"past 64 bits", R"("Coins": 123456789012345678901234567890)", good,
       R"(key "Coins" holds 123456789012345678901234..., out of the integer range)"},
      {"a key with a line break", R"("Co\nins": "x")", good, R"(key "Co\nins" holds a string)"},
      {"a key given twice",
       R"("Level": 7)",
       {{"Level", 7}, {"TotalMoney", 950}},
       R"(key "Level" is given more than once; the last one counts)"},
      {"a key given twice, last unusable",
       R"("Level": "7")",
       {{"TotalMoney", 950}},
       R"(key "Level" is given more than once; the last one counts)",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    // The entry goes last, so a repeated key in it comes after the first one. With "Level": 7 the
    // store takes 7 over 21; with "Level": "7" it drops the key and does not fall back to 21.
    const std::string text = "{\"Level\": 21, \"TotalMoney\": 950, " + c.entry + "}";
    WriteText(path, text);
    log.Clear();
    {
      auto prefs = engine::Preferences::OpenFile(path);
      EXPECT_EQ(prefs->values(), c.values);
      EXPECT_EQ(ReadText(path + ".corrupt-1"), text) << "the file as it was, byte for byte";
      // Unlike a wholly unusable file, this one is copied aside and left in place, so the usable
      // values are on disk at every moment until the write replaces them.
      EXPECT_EQ(ReadText(path), text) << "replaced only by the store's first write";
      // Dirty though no key was set: this is what makes the next flush write the usable values
      // back.
      EXPECT_TRUE(prefs->dirty());
      std::string all;
      for (const std::string& line : log.lines()) all += line + "\n";
      EXPECT_TRUE(Contains(all, "preferences file '" + path + "': " + c.told)) << all;
      EXPECT_TRUE(Contains(all, "kept the file as it was as '" + path + ".corrupt-1'")) << all;
      EXPECT_EQ(log.lines().size(), c.lines) << all;
      prefs->FlushIfDirty();
    }
    log.Clear();
    EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), c.values) << "the usable values, written back";
    EXPECT_TRUE(log.lines().empty());
    // The file written back holds only integers, so loading it again finds nothing to report or to
    // keep aside.
    EXPECT_FALSE(Exists(path + ".corrupt-2"));
    EXPECT_EQ(PrefsTempFiles(path), Names{});
  }
}

TEST_F(PrefsFileOnDisk, ManyUnusableEntriesAreNamedUpToALimitAndCountedBeyondIt) {
  std::string text = R"({"Level": 4)";
  // Five past the limit, so the count told at the end must be 5.
  const std::size_t bad = engine::kMaxPrefsEntriesTold + 5;
  for (std::size_t i = 0; i < bad; ++i) text += ", \"Bad" + std::to_string(100 + i) + "\": true";
  WriteText(path, text + "}");
  auto prefs = engine::Preferences::OpenFile(path);
  EXPECT_EQ(prefs->values(), (Values{{"Level", 4}}));
  // One line for each named key up to the limit, one that counts the rest and one for the copy
  // aside. Counting from 0, the line with the count has the limit itself as its index.
  ASSERT_EQ(log.lines().size(), engine::kMaxPrefsEntriesTold + 2);
  EXPECT_TRUE(Contains(log.lines()[engine::kMaxPrefsEntriesTold], "and 5 more entries like these"))
      << log.lines()[engine::kMaxPrefsEntriesTold];
}

TEST_F(PrefsFileOnDisk, AFileAtTheLimitsIsRead) {
  // Both limits are inclusive: a file with exactly this many keys is read without a word in the
  // log.
  WriteText(path, ManyKeys(engine::kMaxPrefsFileKeys));
  EXPECT_EQ(engine::Preferences::OpenFile(path)->values().size(), engine::kMaxPrefsFileKeys);
  const std::string padded = R"({"Level": 3)";
  // The opening text is 11 characters and the closing brace 1, so the limit less 12 spaces between
  // them brings the file to exactly the limit.
  WriteText(path, padded + std::string(engine::kMaxPrefsFileBytes - padded.size() - 1, ' ') + "}");
  EXPECT_EQ(engine::Preferences::OpenFile(path)->values(), (Values{{"Level", 3}}));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(PrefsFileOnDisk, AFilePastALimitIsRefusedInWords) {
  // Here the spaces alone fill the limit, and the 12 other characters take the file past it. It is
  // valid JSON with a single key, so size is the only ground for refusing it.
  const std::string over = R"({"Level": 3)" + std::string(engine::kMaxPrefsFileBytes, ' ') + "}";
  const struct {
    std::string text;
    std::string told;
  } cases[] = {
      {ManyKeys(engine::kMaxPrefsFileKeys + 1),
       "holds more than " + std::to_string(engine::kMaxPrefsFileKeys) + " entries, the limit"},
      {over, "is larger than " + std::to_string(engine::kMaxPrefsFileBytes) + " bytes, the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    WriteText(path, c.text);
    log.Clear();
    EXPECT_TRUE(engine::Preferences::OpenFile(path)->values().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(Contains(log.lines()[0], "preferences file '" + path + "' " + c.told + "; kept it as"))
        << log.lines()[0];
  }
}

// A save linked from elsewhere (a synced folder, a dotfiles repository): the
// link stays a link, and the file it leads to is written whole, its
// temporary file and its lock beside it.
TEST_F(PrefsFileOnDisk, ALinkedSaveIsWrittenThroughItsLink) {
  namespace fs = std::filesystem;
  struct Case {
    const char* kind;
    // Kept as the link's text exactly as written, which the read_symlink check below relies on. A
    // relative text is resolved from the folder holding the link, not from the working directory.
    std::string linkTo;  // what prefs.json links to; relative ones from its folder
    std::string real;    // the file the chain ends at
    // False makes a link that leads nowhere yet: the store starts empty, and its write must create
    // the target rather than replace the link.
    bool exists;
  };
  const std::string real = folder / "elsewhere/real.json";
  const Case cases[] = {
      {"a relative link", "elsewhere/real.json", real, true},
      {"an absolute link", real, real, true},
      {"a link to a link", "middle.json", real, true},
      {"a link to a file not made yet", "elsewhere/real.json", real, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(folder.path());
    fs::create_directories(folder / "elsewhere");
    if (c.exists) WriteText(c.real, R"({"Level": 5})");
    fs::create_symlink(c.linkTo, path);
    // The second link of the chain, so the store has to follow more than one step to reach the
    // real file.
    if (c.linkTo == "middle.json") fs::create_symlink("elsewhere/real.json", folder / "middle.json");

    {
      auto prefs = engine::Preferences::OpenFile(path);
      EXPECT_EQ(prefs->values(), (c.exists ? Values{{"Level", 5}} : Values{}));
      prefs->SetInt("Level", 6);
      prefs->FlushIfDirty();
      EXPECT_FALSE(prefs->dirty());
    }
    // A rename onto the link's own path would have put a plain file in its place and left the real
    // one with its old values.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), c.linkTo);
    EXPECT_EQ(nlohmann::json::parse(ReadText(c.real)).get<Values>(), (Values{{"Level", 6}}));
    EXPECT_TRUE(Exists(c.real + ".lock")) << "the lock protects the real file";
    EXPECT_FALSE(Exists(path + ".lock"));
    // A rename works only within one file system, so the temporary file belongs in the real file's
    // folder, which may be on another one than the link. None may remain in either place.
    EXPECT_EQ(PrefsTempFiles(c.real), Names{});
    EXPECT_EQ(PrefsTempFiles(path), Names{});
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
}

TEST_F(PrefsFileOnDisk, AnUnusableLinkedSaveIsKeptAsideBesideTheFileItLeadsTo) {
  namespace fs = std::filesystem;
  const std::string real = folder / "elsewhere/real.json";
  const struct {
    const char* kind;
    std::string text;
    Values values;
  } cases[] = {
      {"not JSON", "{\"Level\": 3,", {}},
      {"an unusable entry", R"({"Level": 3, "Coins": "x"})", {{"Level", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(folder.path());
    WriteText(real, c.text);
    fs::create_symlink(real, path);
    {
      auto prefs = engine::Preferences::OpenFile(path);
      EXPECT_EQ(prefs->values(), c.values);
      // Written by the store's destruction at the end of this block, with no flush of its own.
      prefs->SetInt("Level", 8);
    }
    // The aside name comes from the real file, not from the link.
    EXPECT_EQ(ReadText(real + ".corrupt-1"), c.text);
    EXPECT_TRUE(fs::is_symlink(path));
    // The usable values with the new Level over them. Both cases end as {"Level": 8}: the first
    // had nothing usable, and the second loses Coins and has its 3 replaced.
    Values expected = c.values;
    expected["Level"] = 8;
    EXPECT_EQ(nlohmann::json::parse(ReadText(real)).get<Values>(), expected);
  }
}

}  // namespace
