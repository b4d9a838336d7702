// A run whose last save failed ends in words and with exit status 3, however
// it ends: frames done, script ended, window closed by a signal. The save
// fails for a reason that holds even for root: the file's name leaves no
// room for its temporary file's.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/child_process.h"
#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;

// 249 characters: the name and its lock fit in a folder entry (255), the
// temporary file ("<name>.tmp.<process>.<n>") does not.
std::string Unwritable(const TempFolder& folder) { return folder / (std::string(244, 'p') + ".json"); }

std::string Told(const std::string& path) {
  return "blockfuze: the preferences could not be saved to '" + path + "' (create '" + path + ".tmp.";
}

TEST(UnsavedExit, AHeadlessRunWhoseSaveFailedSaysSoAndEndsWithStatus3) {
  const TempFolder folder;
  const std::string prefs = Unwritable(folder);
  const std::string script = folder / "wait.txt";
  testing_support::WriteText(script, "wait 0.1\n");
  for (const std::string& run : {std::string("--frames 3"), "--script " + script}) {
    SCOPED_TRACE(run);
    const auto result = testing_support::RunBinary("--headless " + run + " --pref Level=3 --prefs " + prefs);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_NE(result.err.find(Told(prefs)), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("the changes since the last save are lost"), std::string::npos) << result.err;
  }
  // The same run on a file that can be written ends as before.
  const auto saved = testing_support::RunBinary("--headless --frames 3 --pref Level=3 --prefs " + folder / "ok.json");
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.err.find("could not be saved"), std::string::npos) << saved.err;
}

TEST(UnsavedExit, AWindowedRunWhoseSaveFailedEndsWithStatus3OnASignal) {
  const TempFolder folder;
  const std::string prefs = Unwritable(folder);
  const std::string output = folder / "output.txt";
  testing_support::Child game(testing_support::Spawn(
      {"--prefs", prefs, "--pref", "Level=3"},
      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + folder.path().string()}, output));
  ASSERT_GT(game.pid(), 0);
  const auto deadline = std::chrono::steady_clock::now() + testing_support::kPatience;
  while (ReadText(output).find("could not write preferences file") == std::string::npos && game.Running() &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(game.Running()) << ReadText(output);

  ::kill(game.pid(), SIGTERM);
  EXPECT_EQ(game.WaitForExit(), std::optional<int>(3)) << ReadText(output);
  EXPECT_NE(ReadText(output).find(Told(prefs)), std::string::npos) << ReadText(output);
}

}  // namespace
