#include "app/app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/bot/level_bot.h"
#include "app/level_check/level_check.h"
#include "app/options.h"
#include "app/scenes.h"
#include "app/script/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/sdl/backends.h"
#include "engine/services/app_info.h"
#include "game/board/wrapper_container_item.h"

namespace blockfuze::app {
namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }

std::unique_ptr<engine::Preferences> OpenPreferences(const Options& o, const std::string& userFolder) {
  // Headless runs are for tests and tools: they never touch a player's saves
  // unless a file is named.
  if (o.memoryPrefs || (o.headless && o.prefsFile.empty()) || (o.prefsFile.empty() && userFolder.empty()))
    return std::make_unique<engine::Preferences>();
  return engine::Preferences::OpenFile(o.prefsFile.empty() ? engine::JoinPath(userFolder, "prefs.json") : o.prefsFile);
}

}  // namespace

int Main(int argc, char** argv) {
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "blockfuze: %s\n", parsed.error.c_str());
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  // A pipe or a device would block the first read, and no save can be
  // renamed onto it: only a regular file (or none yet) will do.
  if (std::error_code ec; !o.prefsFile.empty() && std::filesystem::exists(o.prefsFile, ec) &&
                          !std::filesystem::is_regular_file(o.prefsFile, ec)) {
    std::fprintf(stderr, "blockfuze: --prefs: '%s' is not a regular file\n", o.prefsFile.c_str());
    return 2;
  }
  // The data assets of the source tree unless told otherwise; the level files
  // sit with them unless a data folder is given.
  const std::string assetsFolder = o.assetsFolder.empty() ? BLOCKFUZE_DEFAULT_ASSETS : o.assetsFolder;
  const std::string dataFolder = o.dataFolder.empty() ? assetsFolder : o.dataFolder;
  if (!o.checkLevels.empty()) return level_check::RunLevelCheck(o.checkLevels, assetsFolder, std::cout, std::cerr);
  if (o.bot) {
    // Headless on its own runtimes, one per game: no backend is made.
    bot::BotSettings settings;
    settings.storedLevel = *o.bot;
    settings.games = o.games;
    settings.seed = o.seed.value_or(1);
    settings.assetsFolder = assetsFolder;
    settings.dataFolder = dataFolder;
    return bot::RunBot(settings, std::cout, std::cerr);
  }

  const engine::Vec2 size{static_cast<float>(o.width), static_cast<float>(o.height)};
  std::unique_ptr<engine::Backend> backend =
      o.headless ? engine::CreateHeadlessBackend(!o.screenshot.empty(), size, {}, o.vibration.value_or(true))
                 : engine::CreateWindowBackend(engine::WindowOptions{.size = size});
  if (!backend) return 1;  // the backend has said why

  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.assetsFolder = assetsFolder;
  runtimeOptions.dataFolder = dataFolder;
  runtimeOptions.userFolder = o.headless ? std::string() : backend->UserDataFolder();
  runtimeOptions.seed = o.seed;
  runtimeOptions.version = BLOCKFUZE_VERSION;
  runtimeOptions.social = o.social;
  runtimeOptions.ads = o.ads;
  runtimeOptions.consent = o.consent;
  if (!o.headless) runtimeOptions.vibration = o.vibration;  // headless, the backend answers

  auto prefs = OpenPreferences(o, runtimeOptions.userFolder);
  for (const auto& [key, value] : o.prefs) prefs->SetInt(key, value);

  engine::Runtime runtime(runtimeOptions, std::move(backend), std::move(prefs));
  // No level can be built without the pieces' shapes: stop at once, naming
  // the asset (its fault has been told already), rather than blame each level.
  if (!o.showcase && LoadWrapperContainerItem()->DraggableItemContainers.empty()) {
    std::fprintf(stderr, "blockfuze: the game cannot start without the container templates (%s)\n",
                 engine::JoinPath(assetsFolder, "WrapperContainerItem.json").c_str());
    return 1;
  }
  RegisterScenes(runtime.scenes(), {.levelMaker = o.levelMaker, .showcase = o.showcase});
  runtime.scenes().LoadSceneImmediate(0);

  if (!o.script.empty()) {
    int code = script::RunScriptFile(runtime, o.script);
    if (!o.screenshot.empty() && !runtime.backend()->SaveScreenshot(o.screenshot)) {
      engine::ReportToUser("could not write the screenshot " + o.screenshot);
      code = code ? code : 1;
    }
    return code;
  }

  // From here a signal ends the run between frames, so the preferences are
  // written and the runtime torn down as on a normal quit. (A script reading
  // standard input would never see the flag, so it keeps the default action.)
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  int exitCode = 0;
  if (o.frames) {
    if (o.headless) {
      for (int i = 0; i < *o.frames && !interrupted && !runtime.quitRequested(); ++i)
        runtime.Frame(engine::Runtime::kFixedStep);
    } else {
      for (int i = 0; i < *o.frames && !interrupted && !runtime.quitRequested(); ++i) {
        if (!runtime.backend()->PumpEvents(runtime.input())) break;
        runtime.Frame(engine::Runtime::kFixedStep);
      }
    }
    if (!o.screenshot.empty() && !runtime.backend()->SaveScreenshot(o.screenshot)) {
      engine::ReportToUser("could not write the screenshot " + o.screenshot);
      exitCode = 1;
    }
  } else if (o.headless) {
    // Nothing drives a headless game but its own clock: run it in real time
    // until interrupted.
    while (!interrupted && !runtime.quitRequested()) {
      runtime.Frame(engine::Runtime::kFixedStep);
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  } else {
    // The window's close button and a signal end the run alike: the last
    // frame's preference changes are written and the exit status is 0.
    exitCode = runtime.RunRealTime([] { return interrupted != 0; });
  }
  return exitCode;
}

}  // namespace blockfuze::app
