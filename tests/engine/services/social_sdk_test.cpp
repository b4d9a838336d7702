// The simulated social SDK on the runtime's frame loop: when initialisation
// completes in each start mode, and the hide-app calls that follow the app's
// visibility as the backend reports it.
#include "engine/services/social_sdk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

using engine::SocialStart;

// The delay defaults to the SDK's own setting, so tests that do not care about timing follow it.
engine::RuntimeOptions WithSocial(SocialStart start,
                                  double delaySeconds = engine::SocialSdkSettings::kDefaultDelaySeconds) {
  engine::RuntimeOptions options;
  options.social = {start, delaySeconds};
  return options;
}

TEST(SocialSdk, InitialisationCompletesAtAFrameStartAfterItsDelayOnUnscaledTime) {
  struct Case {
    const char* name;
    SocialStart start;
    double delay;
    float timeScale;
    bool initializedBefore;
    std::int64_t completionFrame;  // Initialize is called after frame 1
    bool initializedAfter;
  };
  // At 60 frames a second, 0.3 s is 18 frames, so 1 + 18 = 19, and one second gives 61. Already
  // ignores its delay and answers in the next frame. Fail answers after the same delay as a
  // success and is recognised by IsInitialized staying false.
  const Case cases[] = {
      {"already", SocialStart::Already, 0.3, 1, true, 2, true},
      {"default delay", SocialStart::Delay, 0.3, 1, false, 19, true},
      {"delay on a paused game", SocialStart::Delay, 0.3, 0, false, 19, true},
      {"no delay", SocialStart::Delay, 0, 1, false, 2, true},
      {"a second", SocialStart::Delay, 1, 1, false, 61, true},
      {"fail", SocialStart::Fail, 0.3, 1, false, 19, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime rt(WithSocial(c.start, c.delay), nullptr, nullptr);
    engine::SocialSdk& social = rt.social();
    rt.time().timeScale = c.timeScale;
    rt.StepFrames(1);
    // In the Already row this is true although Initialize has not been called yet.
    EXPECT_EQ(social.IsInitialized(), c.initializedBefore);

    std::vector<std::int64_t> completions;
    std::vector<bool> initializedAtCompletion;
    social.Initialize(
        [&] {
          completions.push_back(rt.time().frameCount);
          // Read from inside the callback, since the app may use the SDK right there: the state
          // has to be set before completion is announced.
          initializedAtCompletion.push_back(social.IsInitialized());
        },
        [](bool) {});
    EXPECT_TRUE(completions.empty()) << "never from inside the call";
    EXPECT_EQ(social.initializeCalls(), 1);

    // Ends at frame 101, beyond the longest delay, so a second completion would appear in the
    // list.
    rt.StepFrames(100);
    EXPECT_EQ(completions, (std::vector<std::int64_t>{c.completionFrame}));
    EXPECT_EQ(initializedAtCompletion, (std::vector<bool>{c.initializedAfter}));
    EXPECT_EQ(social.IsInitialized(), c.initializedAfter);
    EXPECT_EQ(social.activations(), 0) << "activation is the app's call";
  }
}

TEST(SocialSdk, HideAppFollowsReportedVisibilityChangesAtTheNextFrameStart) {
  engine::Runtime rt(WithSocial(SocialStart::Delay), nullptr, nullptr);
  std::vector<bool> calls;
  std::vector<std::int64_t> frames;

  // This change is reported and taken in before Initialize hands over a callback. It is not
  // replayed afterwards.
  rt.input().ReportAppShown(false);
  rt.StepFrames(1);
  // With the default delay, initialisation completes in frame 19. The calls below come in frames 3
  // to 6, so visibility is followed without waiting for it.
  rt.social().Initialize([] {},
                         [&](bool shown) {
                           calls.push_back(shown);
                           frames.push_back(rt.time().frameCount);
                         });
  rt.StepFrames(1);
  EXPECT_TRUE(calls.empty()) << "hidden before any callback was handed over: no call";

  // A real change from hidden to shown, so it is passed on in frame 3.
  rt.input().ReportAppShown(true);
  EXPECT_TRUE(calls.empty()) << "not from inside the report";
  rt.StepFrames(1);
  EXPECT_EQ(calls, (std::vector<bool>{true}));
  EXPECT_EQ(frames, (std::vector<std::int64_t>{3}));

  rt.input().ReportAppShown(true);  // focus gained after a restore: no change
  rt.StepFrames(1);
  rt.input().ReportAppShown(false);  // focus lost, then minimised
  rt.input().ReportAppShown(false);
  rt.StepFrames(1);
  rt.input().ReportAppShown(true);  // shown and hidden again within one frame
  rt.input().ReportAppShown(false);
  rt.StepFrames(1);
  // Repeated reports of one state add nothing: frame 4 has no call and frame 5 has one for two
  // reports. Two real changes within a frame are both delivered, in order, which gives frame 6
  // twice.
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 5, 6, 6}));
}

// A callback may hand over new callbacks from inside its own call: the new
// ones hear what follows, the old ones nothing more; a callback that hands
// over nothing stays and hears the next change too.
TEST(SocialSdk, CallbacksHandedOverFromInsideACallbackTakeItsPlace) {
  enum class HandsOver { Never, FromTheCompletion, FromTheFirstHideApp };
  struct Case {
    const char* name;
    HandsOver handsOver;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"never", HandsOver::Never, {"done", "old false", "old true"}},
      {"from the completion", HandsOver::FromTheCompletion, {"done", "new done", "new false", "new true"}},
      {"from the first hide-app call", HandsOver::FromTheFirstHideApp, {"done", "old false", "new true"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime rt(WithSocial(SocialStart::Already), nullptr, nullptr);
    engine::SocialSdk& social = rt.social();
    std::vector<std::string> heard;
    const auto handOver = [&] {
      social.Initialize([&] { heard.push_back("new done"); },
                        [&](bool shown) { heard.push_back(std::string("new ") + (shown ? "true" : "false")); });
    };
    social.Initialize(
        [&] {
          heard.push_back("done");
          if (c.handsOver == HandsOver::FromTheCompletion) handOver();
        },
        [&](bool shown) {
          heard.push_back(std::string("old ") + (shown ? "true" : "false"));
          if (c.handsOver == HandsOver::FromTheFirstHideApp) handOver();
        });
    rt.StepFrames(2);  // the completion, and any completion it asked for
    rt.input().ReportAppShown(false);
    rt.input().ReportAppShown(true);  // both changes raised at the same frame start
    rt.StepFrames(1);
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace
