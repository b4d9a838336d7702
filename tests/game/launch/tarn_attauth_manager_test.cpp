// The launch scene on a runtime whose game scene is a bare object: the social
// SDK's start in each of its modes, the game scene opened in the first frame
// whatever the SDK does, the hide-app callback after the launch scene is gone,
// the form of every log line, and the splash.
#include "game/launch/tarn_attauth_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/headless_backend.h"
#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "engine/ui/recording_painter.h"
#include "game/launch/launch_scene.h"

namespace {

using engine::LogLevel;
using engine::SocialStart;

// Scene 0 the launch scene, scene 1 one empty object.
std::unique_ptr<engine::Runtime> Launch(engine::SocialSdkSettings social,
                                        std::unique_ptr<engine::Backend> backend = {}) {
  engine::RuntimeOptions options;
  options.social = social;
  auto rt = std::make_unique<engine::Runtime>(options, std::move(backend), nullptr);
  rt->scenes().Register(0, zu::tarn::game::BuildLaunchScene);
  rt->scenes().Register(1, [](engine::World& world) { world.CreateObject("Game"); });
  rt->scenes().LoadSceneImmediate(0);
  return rt;
}

// The method a line of the launch scene names, when it has the form: the
// separator, a line break, "[Class: TARN_ATTAuth_Manager] [Method: M] | "
// and a message. Empty when it has not.
std::string MethodOf(const std::string& line) {
  const std::string head = "- - - - - - - - - - - - - - -\n[Class: TARN_ATTAuth_Manager] [Method: ";
  const std::string bar = "] | ";
  if (line.rfind(head, 0) != 0) return {};
  const std::size_t end = line.find(bar, head.size());
  if (end == std::string::npos || end == head.size() || end + bar.size() >= line.size()) return {};
  const std::string method = line.substr(head.size(), end - head.size());
  if (method.find_first_of(" []\n") != std::string::npos || line.find('\n', end) != std::string::npos) return {};
  return method;
}

std::vector<std::string> Methods(const testing_support::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& [level, line] : log.entries()) out.push_back(MethodOf(line));
  return out;
}

TEST(LaunchScene, OpensTheGameSceneAtOnceAndActivatesTheAppWhenTheSdkIsReady) {
  struct Case {
    const char* name;
    engine::SocialSdkSettings social;
    int initializeCalls;
    std::optional<std::int64_t> activationFrame;  // the launch scene starts in frame 1
    std::vector<std::string> methods;
    int errors;
  };
  const std::vector<std::string> requested = {"Start", "SetupSocialSdk", "SetupSocialSdk"};
  auto then = [&requested](std::vector<std::string> more) {
    std::vector<std::string> all = requested;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"already initialised", {SocialStart::Already, 0.3}, 0, 1, then({"ActivateApp"}), 0},
      {"initialised after 0.3 s",
       {SocialStart::Delay, 0.3},
       1,
       19,
       then({"InitCallback", "InitCallback", "ActivateApp"}),
       0},
      {"initialised after 1 s",
       {SocialStart::Delay, 1},
       1,
       61,
       then({"InitCallback", "InitCallback", "ActivateApp"}),
       0},
      {"failing", {SocialStart::Fail, 0.3}, 1, std::nullopt, then({"InitCallback", "InitCallback"}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    auto rt = Launch(c.social);
    std::optional<std::int64_t> activatedIn;
    for (int frame = 1; frame <= 90; ++frame) {
      rt->StepFrames(1);
      if (frame == 1) {
        EXPECT_TRUE(rt->analytics().initialized());
        EXPECT_EQ(rt->scenes().activeScene(), 1) << "the game scene is open after the first frame";
        EXPECT_EQ(rt->world().FindFirstObjectOfType<zu::tarn::game::TARN_ATTAuth_Manager>(), nullptr);
        EXPECT_NE(rt->world().Find("Game"), nullptr);
      }
      if (!activatedIn && rt->social().activations() > 0) activatedIn = frame;
    }
    EXPECT_EQ(rt->social().initializeCalls(), c.initializeCalls);
    EXPECT_EQ(activatedIn, c.activationFrame);
    EXPECT_LE(rt->social().activations(), 1);
    EXPECT_EQ(Methods(log), c.methods);
    int errors = 0;
    for (const auto& [level, line] : log.entries()) errors += level == LogLevel::Error;
    EXPECT_EQ(errors, c.errors);
  }
}

TEST(LaunchScene, EveryLogLineIsASeparatorThenClassMethodAndMessage) {
  for (const SocialStart start : {SocialStart::Already, SocialStart::Delay, SocialStart::Fail}) {
    testing_support::LogCapture log;
    auto rt = Launch({start, 0.1});
    rt->StepFrames(10);
    ASSERT_GE(log.entries().size(), 4u);
    for (const auto& [level, line] : log.entries()) EXPECT_NE(MethodOf(line), "") << line;
  }
  EXPECT_EQ(zu::tarn::game::TARN_ATTAuth_Manager::LogLine("Start", "hello"),
            "- - - - - - - - - - - - - - -\n[Class: TARN_ATTAuth_Manager] [Method: Start] | hello");
}

// The social SDK covering the app pauses the game, uncovering it resumes it,
// long after the launch scene that handed the callback over is gone.
TEST(LaunchScene, HideAppSetsTheTimeScaleAfterTheGameSceneHasReplacedTheLaunchScene) {
  testing_support::LogCapture quiet;
  auto rt = Launch({SocialStart::Delay, 0.3});
  rt->StepFrames(30);
  ASSERT_EQ(rt->scenes().activeScene(), 1);
  const struct {
    bool shown;
    float timeScale;
  } steps[] = {{false, 0}, {true, 1}, {false, 0}, {true, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.shown ? "shown" : "hidden");
    rt->time().timeScale = 0.5f;  // so that either answer shows
    rt->input().ReportAppShown(step.shown);
    rt->StepFrames(1);
    EXPECT_EQ(rt->time().timeScale, step.timeScale);
  }
}

class SplashPainter : public ui_test::RecordingPainter {
 public:
  std::optional<engine::Color> cleared;
  void Clear(engine::Color color) override { cleared = color; }
};

TEST(LaunchScene, ShowsTheGamesNameOnTheGamesBackground) {
  testing_support::LogCapture quiet;
  SplashPainter painter;
  auto backend = std::make_unique<engine::HeadlessBackend>();
  backend->AttachPainter(&painter);
  auto rt = Launch({SocialStart::Already, 0.3}, std::move(backend));
  rt->StepFrames(1);  // drawn before the game scene replaces it

  ASSERT_TRUE(painter.cleared);
  EXPECT_EQ(*painter.cleared, engine::Color::Hex(0x1b1f2e));
  int titles = 0;
  for (const auto& call : painter.calls) titles += call.kind == "text" && call.text == "Blockfuze";
  EXPECT_EQ(titles, 1);
}

}  // namespace
