// Two copies of the game on one preference file: writes never share a
// temporary file, a load never removes the one another store is writing, and
// the file always holds one whole state, the last one written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/faulty_file_layer.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_temp_files.h"
#include "engine/services/log_capture.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::FaultyFileLayer;
using testing_support::FileOp;
using testing_support::PrefsTempFiles;
using testing_support::ReadText;
using Values = std::map<std::string, int>;

class SharedPrefsFile : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  testing_support::LogCapture log;
  std::string path = folder / "prefs.json";

  Values OnDisk() const { return engine::Preferences::OpenFile(path)->values(); }
};

TEST_F(SharedPrefsFile, TwoStoresWritingInTurnsLeaveTheLastWrittenState) {
  auto first = engine::Preferences::OpenFile(path);
  auto second = engine::Preferences::OpenFile(path);
  first->SetInt("Level", 4);
  second->SetInt("Sound", 0);
  first->FlushIfDirty();
  EXPECT_EQ(OnDisk(), (Values{{"Level", 4}}));

  second->SetInt("Level", 9);
  first->SetInt("TotalMoney", 50);
  second->FlushIfDirty();
  EXPECT_EQ(OnDisk(), (Values{{"Level", 9}, {"Sound", 0}})) << "the whole state of the last writer";

  first->FlushIfDirty();
  EXPECT_EQ(OnDisk(), (Values{{"Level", 4}, {"TotalMoney", 50}}));
  EXPECT_FALSE(first->dirty() || second->dirty());
  EXPECT_TRUE(PrefsTempFiles(path).empty());
  EXPECT_TRUE(log.lines().empty());
}

// A second copy starting up while the first is half-way through a write.
TEST_F(SharedPrefsFile, ALoadDuringAnotherStoresWriteLeavesItsTemporaryFile) {
  engine::Preferences::OpenFile(path)->SetInt("Level", 1);
  auto files = std::make_shared<FaultyFileLayer>();
  auto writer = engine::Preferences::OpenFile(path, files);
  std::optional<Values> seenByTheSecondCopy;
  files->duringWrite = [&] {
    seenByTheSecondCopy = engine::Preferences::OpenFile(path)->values();
    files->duringWrite = nullptr;
  };

  writer->SetInt("Level", 2);
  writer->FlushIfDirty();

  EXPECT_FALSE(writer->dirty()) << "the write reached its rename";
  EXPECT_EQ(seenByTheSecondCopy, (Values{{"Level", 1}}));
  EXPECT_EQ(OnDisk(), (Values{{"Level", 2}}));
  EXPECT_TRUE(PrefsTempFiles(path).empty());
  EXPECT_TRUE(log.lines().empty());
}

// A file system without locks: the write still replaces the file whole, and
// the missing lock is said once, not at every frame's write.
TEST_F(SharedPrefsFile, AWriteThatGetsNoLockStillGoesThroughAndSaysSoOnce) {
  for (const bool fromTheLoad : {false, true}) {
    SCOPED_TRACE(fromTheLoad ? "no lock from the load on" : "no lock for the writes");
    log.Clear();
    auto files = std::make_shared<FaultyFileLayer>();
    if (fromTheLoad) files->Fail(FileOp::Lock, 4);
    auto prefs = engine::Preferences::OpenFile(path, files);
    if (!fromTheLoad) files->Fail(FileOp::Lock, 3);
    for (int level = 3; level <= 5; ++level) {
      prefs->SetInt("Level", level);
      prefs->FlushIfDirty();
      EXPECT_FALSE(prefs->dirty());
      EXPECT_EQ(OnDisk(), (Values{{"Level", level}}));
    }
    EXPECT_EQ(files->count(FileOp::Lock), 4) << "one for the load, one for each write";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "preferences file '" + path + "': cannot take the lock '" + path +
                                  ".lock' (Input/output error); saving without it, each save still whole, but two "
                                  "copies of the game on this file may undo each other's changes");
  }
}

// Each state a writer leaves is checkable on its own: who wrote it, which
// round, and a check value made of both.
Values WriterState(int writer, int round) {
  return {{"Writer", writer}, {"Round", round}, {"Check", writer * 1000 + round}};
}

bool IsWriterState(const Values& values) {
  auto get = [&values](const char* key) { return values.count(key) ? values.at(key) : -1; };
  return values.size() == 3 && (get("Writer") == 1 || get("Writer") == 2) &&
         get("Check") == get("Writer") * 1000 + get("Round");
}

// Empty unless `text` is an object of integers.
Values Parsed(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  Values values;
  if (!json.is_object()) return values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) return {};
    values[key] = value.get<int>();
  }
  return values;
}

// One copy of the game: start up (loading and cleaning up), change every
// key, write, quit; again and again. Answers 0, or what went wrong.
int Hammer(const std::string& path, int writer, int rounds) {
  for (int round = 1; round <= rounds; ++round) {
    auto prefs = engine::Preferences::OpenFile(path);
    if (!prefs->values().empty() && !IsWriterState(prefs->values())) return 3;
    for (const auto& [key, value] : WriterState(writer, round)) prefs->SetInt(key, value);
    prefs->FlushIfDirty();
    if (prefs->dirty()) return 4;
  }
  return 0;
}

TEST_F(SharedPrefsFile, TwoProcessesHammeringOneFileLeaveOneWholeStateOfEither) {
  constexpr int kRounds = 100;
  std::vector<pid_t> children;
  for (int writer = 1; writer <= 2; ++writer) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(Hammer(path, writer, kRounds));  // no test machinery in the child
    children.push_back(pid);
  }

  std::map<pid_t, int> exitStatus;
  auto running = [&] {
    bool any = false;
    for (pid_t pid : children) {
      int status = 0;
      if (exitStatus.count(pid)) continue;
      if (::waitpid(pid, &status, WNOHANG) == pid)
        exitStatus[pid] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      else
        any = true;
    }
    return any;
  };

  // Meanwhile a reader: once the file exists, every read is one whole state.
  bool seen = false;
  int tornReads = 0;
  for (bool more = true; more;) {
    more = running();  // one more read after both have ended
    const std::string text = ReadText(path);
    if (text.empty() && !seen) continue;
    seen = true;
    if (!IsWriterState(Parsed(text))) ++tornReads;
  }

  EXPECT_EQ(tornReads, 0);
  for (const auto& [pid, status] : exitStatus)
    EXPECT_EQ(status, 0) << "3: a torn file at start-up, 4: a write that failed";
  const Values last = OnDisk();
  EXPECT_TRUE(IsWriterState(last)) << nlohmann::json(last).dump();
  EXPECT_EQ(last.at("Round"), kRounds) << "whoever wrote last wrote its last round";
  EXPECT_TRUE(PrefsTempFiles(path).empty());
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
