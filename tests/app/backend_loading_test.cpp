// What the game binary loads: a headless run that draws nothing never loads
// SDL (nor the windowing, sound and font libraries it pulls); a screenshot
// or a window loads the SDL module and works as before. The dynamic loader
// names every library it opens when LD_DEBUG=files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/run_binary.h"

namespace {

TEST(BackendLoading, SdlIsLoadedOnlyForAWindowOrADrawing) {
  const testing_support::TempFolder folder;
  const std::string shot = folder / "shot.png";
  struct Case {
    const char* name;
    std::string arguments;
    bool loadsSdl;
  };
  const Case cases[] = {
      {"headless, nothing drawn", "--headless --frames 2", false},
      {"headless script, nothing drawn", "--headless --script - < /dev/null", false},
      {"headless screenshot", "--headless --frames 2 --screenshot " + shot, true},
      {"window", "--frames 2 --memory-prefs", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = testing_support::RunBinary(
        c.arguments,
        "env LD_DEBUG=files SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + folder.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("file=libSDL2-2.0.so") != std::string::npos, c.loadsSdl) << run.err;
    EXPECT_EQ(run.err.find("libblockfuze_sdl.so") != std::string::npos, c.loadsSdl) << run.err;
  }
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
