#include "app/app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/audio_report.h"
#include "app/bot/autoplay.h"
#include "app/bot/bot_report.h"
#include "app/bot/level_bot.h"
#include "app/bot/measure_command.h"
#include "app/install/install_layout.h"
#include "app/level_check/level_check.h"
#include "app/options.h"
#include "app/record/record_target.h"
#include "app/scenes.h"
#include "app/script/script_input.h"
#include "app/script/script_runner.h"
#include "app/script/session_recorder.h"
#include "app/studio/studio_scenes.h"
#include "app/studio/studio_session.h"
#include "engine/audio/capture_output.h"
#include "engine/core/log.h"
#include "engine/core/startup_clock.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/backends.h"
#include "engine/services/app_info.h"
#include "game/board/wrapper_container_item.h"

namespace blockfuze::app {
namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }

std::unique_ptr<engine::Preferences> OpenPreferences(const Options& o, const std::string& userFolder, bool replay) {
  // Headless runs are for tests and tools: they never touch a player's saves
  // unless a file is named. A replay plays on the preferences its launch
  // lines give, never on a save.
  // The studio's plays move levels and coins that are not the player's.
  if (replay || o.memoryPrefs || o.studio || (o.headless && o.prefsFile.empty()) ||
      (o.prefsFile.empty() && userFolder.empty()))
    return std::make_unique<engine::Preferences>();
  return engine::Preferences::OpenFile(o.prefsFile.empty() ? engine::JoinPath(userFolder, "prefs.json") : o.prefsFile);
}

// A recording replays on the preferences it started from: every key the
// store holds, as a launch option. Keys no launch line can carry are left
// out, with a word in the file.
void AddPreferences(const engine::Preferences& prefs, std::vector<std::string>& launch,
                    std::vector<std::string>& notes) {
  for (const auto& [key, value] : prefs.values()) {
    // A key of its own fills at most a quarter of a script line.
    const bool plain =
        !key.empty() && key.size() <= script::kMaxLineBytes / 4 && key.find_first_of(" \t\r\n#=") == std::string::npos;
    if (!plain) {
      notes.push_back("Not recorded: the preference '" + script::Quote(key) + "', whose name no launch line carries");
      continue;
    }
    launch.push_back("--pref");
    launch.push_back(key + "=" + std::to_string(value));
  }
}

std::vector<std::string> LaunchToRecord(const std::vector<std::string>& args, engine::Runtime& runtime,
                                        std::vector<std::string>& notes) {
  std::vector<std::string> launch = LaunchOptionsToRecord(args);
  const engine::Vec2 screen = runtime.backend()->ScreenSize();
  launch.push_back("--size");
  launch.push_back(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
  launch.push_back("--vibration");
  launch.push_back(runtime.haptics().SupportsVibration() ? "yes" : "no");
  AddPreferences(runtime.prefs(), launch, notes);
  return launch;
}

// Ends a capture of the run's sound: the file is closed and what it holds
// reported. 1 when the file could not be written in full.
int FinishCapture(engine::Runtime& runtime, engine::CaptureOutput* capture, const std::string& path) {
  if (!capture) return 0;
  runtime.audio().SetOutput(nullptr);
  const engine::Status written = capture->Finish();
  std::fprintf(stderr, "blockfuze: %s\n", CaptureReport(path, capture->summary(), runtime.audio().levels()).c_str());
  if (written.ok) return 0;
  engine::ReportToUser("the audio capture is not complete: " + written.error);
  return 1;
}

// A run whose save failed must not end like one that saved: the player's
// latest progress is gone. One more try first (a full disk may have room
// again); the status is that of an earlier failure when there was one.
constexpr int kUnsavedExitStatus = 3;
int FinishPreferences(engine::Runtime& runtime, int exitCode) {
  engine::Preferences& prefs = runtime.prefs();
  prefs.FlushIfDirty();
  if (prefs.saveProblem().empty()) return exitCode;
  engine::ReportToUser("the preferences could not be saved to '" + prefs.path() + "' (" + prefs.saveProblem() +
                       "); the changes since the last save are lost");
  return exitCode ? exitCode : kUnsavedExitStatus;
}

// The screenshot asked for (none: nothing to do); a failure is told in words.
bool WroteScreenshot(engine::Runtime& runtime, const std::string& path) {
  if (path.empty()) return true;
  const engine::Status saved = runtime.backend()->SaveScreenshot(path);
  if (!saved.ok) engine::ReportToUser("could not write the screenshot " + saved.error);
  return saved.ok;
}

}  // namespace

int Main(int argc, char** argv) {
  engine::startup::Mark("main");
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "blockfuze: %s\n", parsed.error.c_str());
    return 2;
  }

  // A script's launch lines are read before the game is made, as if they
  // followed the command line. A file is read whole, within its bound;
  // standard input line by line as it comes.
  std::istringstream scriptFile;
  std::unique_ptr<script::ScriptReader> scriptReader;
  if (!parsed.options.script.empty()) {
    const std::string& path = parsed.options.script;
    if (path != "-") {
      auto read = script::ReadScriptFile(path);
      if (!read.ok) {
        std::fprintf(stderr, "blockfuze: --script: %s\n", read.error.c_str());
        return script::RefusedScript(read) ? 2 : 1;
      }
      scriptFile.str(std::move(*read.value));
    }
    scriptReader = std::make_unique<script::ScriptReader>(path == "-" ? std::cin : scriptFile);
    if (const engine::Status launch = scriptReader->ReadLaunch(); !launch.ok) {
      std::fprintf(stderr, "blockfuze: script %s\n", launch.error.c_str());
      return 1;
    }
    if (scriptReader->launched()) {
      const std::vector<std::string>& launch = scriptReader->launchArgs();
      if (const std::string refused = CheckLaunchOptions(launch); !refused.empty()) {
        std::fprintf(stderr, "blockfuze: script %s: %s\n", path.c_str(), refused.c_str());
        return 2;
      }
      args.insert(args.end(), launch.begin(), launch.end());
      parsed = ParseOptions(args);
      if (!parsed.error.empty()) {
        std::fprintf(stderr, "blockfuze: script %s: launch line: %s\n", path.c_str(), parsed.error.c_str());
        return 2;
      }
    }
  }
  const Options& o = parsed.options;
  engine::Log::SetVerbose(o.verbose);
  if (o.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("blockfuze %s\n", BLOCKFUZE_VERSION);
    return 0;
  }
  // A pipe or a device would block the first read, and no save can be
  // renamed onto it: only a regular file (or none yet) will do.
  if (std::error_code ec; !o.prefsFile.empty() && std::filesystem::exists(o.prefsFile, ec) &&
                          !std::filesystem::is_regular_file(o.prefsFile, ec)) {
    std::fprintf(stderr, "blockfuze: --prefs: '%s' is not a regular file\n", o.prefsFile.c_str());
    return 2;
  }
  // What the session writes never lands on what it reads or keeps.
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--record", &o.record}, {"--capture-audio", &o.captureAudio}, {"--screenshot", &o.screenshot}};
  for (const auto& [option, path] : outputs) {
    if (path->empty()) continue;
    if (const std::string why = record::WhyNotWriteTo(option, *path, o.script, o.prefsFile); !why.empty()) {
      std::fprintf(stderr, "blockfuze: %s\n", why.c_str());
      return 2;
    }
  }
  const bool replay = scriptReader && scriptReader->launched();
  if (replay && !o.prefsFile.empty())
    std::fprintf(stderr, "blockfuze: the replay uses its own preferences and leaves %s alone\n", o.prefsFile.c_str());
  // The data assets installed with the binary, or those of the source tree it
  // was built from, unless told otherwise; the level files sit with them
  // unless a data folder is given.
  const std::string assetsFolder = o.assetsFolder.empty() ? DefaultAssetsFolder() : o.assetsFolder;
  engine::Log::Info("the data assets are read from " + assetsFolder);
  const std::string dataFolder = o.dataFolder.empty() ? assetsFolder : o.dataFolder;
  if (!o.checkLevels.empty()) return level_check::RunLevelCheck(o.checkLevels, assetsFolder, std::cout, std::cerr);
  if (o.bot || !o.botReport.empty()) {
    // Headless on its own runtimes, one per game: no backend is made.
    bot::BotSettings settings;
    settings.storedLevel = o.bot.value_or(1);
    settings.games = o.games;
    settings.seed = o.seed.value_or(1);
    settings.jobs = o.jobs.value_or(bot::DefaultJobs());
    settings.replayCheck = o.replayCheck;
    settings.boosters = o.boosters;
    settings.assetsFolder = assetsFolder;
    settings.dataFolder = dataFolder;
    if (!o.botReport.empty()) return bot::RunBotReport(settings, o.botReport, std::cout, std::cerr);
    if (o.measure) return bot::RunMeasure(settings, std::cout, std::cerr);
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
  // The studio's plays start as a returning player's, with no consent form.
  if (o.studio && o.consent.mode == engine::ConsentMode::FirstRun)
    runtimeOptions.consent.mode = engine::ConsentMode::Obtained;
  if (!o.headless) runtimeOptions.vibration = o.vibration;  // headless, the backend answers

  auto prefs = OpenPreferences(o, runtimeOptions.userFolder, replay);
  for (const auto& [key, value] : o.prefs) prefs->SetInt(key, value);

  std::unique_ptr<record::SessionRecorder> recorder;
  if (!o.record.empty()) {
    engine::Status made = engine::Status::Done();
    recorder = record::SessionRecorder::Create(o.record, made);
    if (!recorder) {
      std::fprintf(stderr, "blockfuze: %s\n", made.error.c_str());
      return 2;
    }
  }

  // The sound goes to the file instead of a device: headless runs have none.
  std::unique_ptr<engine::CaptureOutput> capture;
  if (!o.captureAudio.empty()) {
    engine::Status opened = engine::Status::Done();
    capture = engine::CaptureOutput::Open(o.captureAudio, opened);
    if (!capture) {
      std::fprintf(stderr, "blockfuze: --capture-audio: %s\n", opened.error.c_str());
      return 2;
    }
  }

  // Declared after the recorder and the capture, so it is torn down first.
  engine::Runtime runtime(runtimeOptions, std::move(backend), std::move(prefs));
  if (capture) runtime.audio().SetOutput(capture.get());
  if (recorder) {
    std::vector<std::string> notes;
    const std::vector<std::string> launch = LaunchToRecord(args, runtime, notes);
    // A replay may write no file, so the export button cannot be in one.
    if (o.levelMaker)
      notes.insert(notes.begin(),
                   "Not recorded: --level-maker; a replay has no level-export button, which writes a level file");
    recorder->Start(runtime, launch, notes);
  }
  // No level can be built without the pieces' shapes: stop at once, naming
  // the asset (its fault has been told already), rather than blame each level.
  if (!o.showcase && LoadWrapperContainerItem(runtime.resources())->DraggableItemContainers.empty()) {
    std::fprintf(stderr, "blockfuze: the game cannot start without the container templates (%s)\n",
                 engine::JoinPath(assetsFolder, "WrapperContainerItem.json").c_str());
    return 1;
  }
  engine::startup::Mark("runtime");
  std::unique_ptr<studio::StudioSession> studioSession;
  if (o.studio)
    studioSession =
        std::make_unique<studio::StudioSession>(runtime, LoadWrapperContainerItem(runtime.resources()), *o.studio);
  RegisterScenes(runtime.scenes(), {.levelMaker = o.levelMaker, .showcase = o.showcase});
  if (studioSession) studio::RegisterStudioScenes(runtime.scenes(), *studioSession);
  runtime.scenes().LoadSceneImmediate(studioSession ? studio::kStudioScene : 0);
  engine::startup::Mark("scene");

  if (scriptReader) {
    int code = script::RunScript(runtime, *scriptReader, std::cout, std::cerr, recorder.get(), &bot::Autoplay,
                                 studioSession.get());
    if (recorder) recorder->Stop(/*finalState=*/false);
    if (const int captured = FinishCapture(runtime, capture.get(), o.captureAudio); captured && !code) code = captured;
    if (!WroteScreenshot(runtime, o.screenshot)) code = code ? code : 1;
    return FinishPreferences(runtime, code);
  }

  // From here a signal ends the run between frames, so the preferences are
  // written and the runtime torn down as on a normal quit. (A script reading
  // standard input would never see the flag, so it keeps the default action.)
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  int exitCode = 0;
  // Stops the recording (with the state the replay should end on) whatever
  // way the session ends below.
  struct StopRecording {
    record::SessionRecorder* recorder;
    ~StopRecording() {
      if (recorder) recorder->Stop(/*finalState=*/true);
    }
  } stopRecording{recorder.get()};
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
    if (!WroteScreenshot(runtime, o.screenshot)) exitCode = 1;
  } else if (o.headless) {
    // Nothing drives a headless game but its own clock: run it in real time
    // until interrupted.
    while (!interrupted && !runtime.quitRequested()) {
      runtime.Frame(engine::Runtime::kFixedStep);
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  } else {
    // The window's close button and a signal end the run alike: the last
    // frame's preference changes are written and the exit status is 0 (3
    // when they could not be, below).
    exitCode = runtime.RunRealTime([] { return interrupted != 0; });
  }
  if (const int captured = FinishCapture(runtime, capture.get(), o.captureAudio); captured && !exitCode)
    exitCode = captured;
  return FinishPreferences(runtime, exitCode);
}

}  // namespace blockfuze::app
