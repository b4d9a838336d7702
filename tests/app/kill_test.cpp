// The game killed (SIGKILL) at random moments while it saves on every frame:
// each time the preference file holds the old state or the new one, whole,
// and the game starts from it. BLOCKFUZE_KILL_ROUNDS sets how many kills (a
// few here; scripts/kill-test runs hundreds).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "app/child_process.h"
#include "engine/prefs/prefs_temp_files.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::Child;
using testing_support::Spawn;

int Rounds() {
  const char* text = std::getenv("BLOCKFUZE_KILL_ROUNDS");
  const int rounds = text ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 12;
}

// The saved store, or a null when the file is torn, empty or not a store.
nlohmann::json Saved(const std::string& path) {
  auto json = nlohmann::json::parse(testing_support::ReadText(path), nullptr, /*allow_exceptions=*/false);
  return json.is_object() ? json : nlohmann::json();
}

TEST(KillTest, AKilledGameLeavesTheOldStateOrTheNewOneWholeAndStartsFromIt) {
  testing_support::TempFolder folder;
  const std::string prefs = folder / "prefs.json";
  // Every click flips the music switch and so writes the store at that frame's end.
  std::string script = "click PlayButton\nsettle\nclick SettingsButton\n";
  for (int i = 0; i < 4000; ++i) script += i % 2 == 0 ? "click OpenMusicButton\n" : "click CloseMusicButton\n";
  testing_support::WriteText(folder / "flips.txt", script);
  testing_support::WriteText(prefs, R"({"Level": 8, "Tutorial": 5, "TotalMoney": 777})");

  std::mt19937 pick(2026);
  const int rounds = Rounds();
  int killedWhileRunning = 0;
  std::set<int> musicSeen;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Child game(Spawn({"--headless", "--consent", "obtained", "--prefs", prefs, "--script", folder / "flips.txt"}, {},
                     folder / "output.txt"));
    ASSERT_GT(game.pid(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(100, 1500)(pick)));
    killedWhileRunning += game.Running();
    ::kill(game.pid(), SIGKILL);
    game.WaitForExit();

    const nlohmann::json saved = Saved(prefs);
    ASSERT_FALSE(saved.is_null()) << "torn or empty: " << testing_support::ReadText(prefs);
    EXPECT_EQ(saved.value("Level", -1), 8);
    EXPECT_EQ(saved.value("TotalMoney", -1), 777);
    ASSERT_TRUE(saved.contains("Tutorial"));
    musicSeen.insert(saved.value("Music", -1));

    // The next start reads it as it is: nothing kept aside, leftovers swept.
    Child next(Spawn({"--headless", "--frames", "2", "--prefs", prefs}, {}, folder / "next.txt"));
    ASSERT_EQ(next.WaitForExit(), std::optional<int>(0)) << testing_support::ReadText(folder / "next.txt");
    EXPECT_EQ(testing_support::ReadText(folder / "next.txt").find("kept it as"), std::string::npos);
    EXPECT_TRUE(testing_support::PrefsTempFiles(prefs).empty());
    EXPECT_EQ(Saved(prefs).value("Level", -1), 8);
  }
  // Most kills must land mid-run, among the writes, or the test proves nothing.
  EXPECT_GE(killedWhileRunning, rounds / 2);
  EXPECT_TRUE(musicSeen.contains(0) && musicSeen.contains(1)) << "the switch was not caught both ways";
  ::testing::Test::RecordProperty("kills", killedWhileRunning);
}

}  // namespace
