// The game in a window (SDL's dummy video driver, no display needed) keeps
// its saves in the user's preference folder and ends on SIGTERM or SIGINT as
// on the close button: exit status 0, the saves whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/child_process.h"
#include "engine/prefs/prefs_temp_files.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::Child;
using testing_support::kPatience;
using testing_support::Spawn;

int SavedLevel(const std::string& path) {
  const auto json = nlohmann::json::parse(testing_support::ReadText(path), nullptr, /*allow_exceptions=*/false);
  return json.is_object() && json.contains("Level") && json["Level"].is_number_integer() ? json["Level"].get<int>()
                                                                                         : -1;
}

TEST(CleanExit, TheWindowedGameSavesInItsPreferenceFolderAndEndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    testing_support::TempFolder home;
    const std::string prefs = home / "Tarn/Blockfuze/prefs.json";
    const std::string output = home / "output.txt";
    Child game(Spawn({"--pref", "Level=3"},
                     {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path().string()},
                     output));
    ASSERT_GT(game.pid(), 0);

    // Running once the game scene has written its model.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (SavedLevel(prefs) != 3 && game.Running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(game.Running()) << "exited with " << game.WaitForExit().value_or(-1) << " before the signal:\n"
                                << testing_support::ReadText(output);
    EXPECT_EQ(SavedLevel(prefs), 3) << "the saves live in SDL's preference folder for Tarn/Blockfuze";

    ::kill(game.pid(), signal);
    EXPECT_EQ(game.WaitForExit(), std::optional<int>(0)) << testing_support::ReadText(output);
    EXPECT_EQ(SavedLevel(prefs), 3);
    EXPECT_TRUE(testing_support::PrefsTempFiles(prefs).empty());
  }
}

}  // namespace
