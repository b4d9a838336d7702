// The simulated ads SDK on the runtime's frame loop: when initialisation and
// loads complete, what fill and the failure settings do, and a full-screen
// ad's life from show to close, every event at a later frame start.
#include "engine/services/simulated_ads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"

namespace {

using engine::AdId;
using engine::AdsSimulation;
using engine::FullScreenKind;
using Strings = std::vector<std::string>;

// The seed is a parameter so that a test can repeat or vary the draws that decide fill.
engine::RuntimeOptions WithAds(AdsSimulation ads, std::uint64_t seed = 7) {
  engine::RuntimeOptions options;
  options.ads = ads;
  options.seed = seed;
  return options;
}

// A runtime whose ads SDK is asked for things after its first frame, with a
// journal of "frame: event" lines.
struct AdsRun {
  engine::Runtime rt;
  // Must stay below `rt`, because members are initialised in order of declaration and this one is
  // taken from it.
  engine::AdsSdk& ads = rt.ads();
  Strings journal;

  // Requests are therefore made in frame 1, and the expected frames count from there: a latency of
  // 0.8 s is 48 frames, giving frame 49.
  explicit AdsRun(AdsSimulation settings = {}, std::uint64_t seed = 7) : rt(WithAds(settings, seed), nullptr, nullptr) {
    rt.StepFrames(1);
  }
  void Note(const std::string& what) { journal.push_back(std::to_string(rt.time().frameCount) + ": " + what); }

  // Loads one full-screen ad; the id it gets lands in `*out` (kNoAd on failure).
  void Load(FullScreenKind kind, AdId* out) {
    // The callback runs in a later frame, so both this object and `out` must still be there when
    // the load completes.
    ads.LoadFullScreen(kind, "unit", [this, out](AdId ad, std::optional<engine::AdError> error) {
      *out = ad;
      Note(error ? "load error " + std::to_string(error->code) : "loaded");
    });
  }
  void Listen(AdId ad) {
    // The handlers are given in the order opened, closed, failed to show, and take the place of
    // those set before.
    ads.SetFullScreenEvents(ad,
                            {[this] { Note("opened"); }, [this] { Note("closed"); },
                             [this](const engine::AdError& e) { Note("failed to show " + std::to_string(e.code)); }});
  }
  // With no latency: loads one ad, lets the frame pass that delivers it and
  // listens to its events.
  AdId LoadedAndListened(FullScreenKind kind) {
    AdId ad = engine::kNoAd;
    Load(kind, &ad);
    // The id is written only during this frame; before it, `ad` is still kNoAd.
    rt.StepFrames(1);
    Listen(ad);
    return ad;
  }
  // Looked up anew on each call, because the button exists only from the end of the countdown
  // until the ad closes. Returns null outside that time.
  engine::Button* CloseButton() {
    engine::GameObject* close = rt.world().Find("AdClose");
    return close ? close->GetComponent<engine::Button>() : nullptr;
  }
};

TEST(SimulatedAds, InitialisationCompletesAfterTheLatencyWithOrWithoutAStatus) {
  struct Case {
    const char* name;
    double latency;
    engine::AdsInit init;
    float timeScale;
    Strings journal;  // asked after frame 1
  };
  // Frame of completion = 1 + latency * 60: 0.8 s gives 49 and 0.5 s gives 31. A latency of 0
  // gives 2, as the answer never comes in the frame of the request. Time scale 0 changes nothing.
  const Case cases[] = {
      {"default latency", 0.8, engine::AdsInit::Ok, 1, {"49: 2 adapters, all Ready"}},
      {"paused game: unscaled time", 0.8, engine::AdsInit::Ok, 0, {"49: 2 adapters, all Ready"}},
      {"no latency: still the next frame", 0, engine::AdsInit::Ok, 1, {"2: 2 adapters, all Ready"}},
      {"no status", 0.5, engine::AdsInit::NoStatus, 1, {"31: no status"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRun run({.latencySeconds = c.latency, .init = c.init});
    run.rt.time().timeScale = c.timeScale;
    run.ads.Initialize([&](std::optional<engine::AdsInitializationStatus> status) {
      // An empty status is a completed initialisation that reports nothing, so it must be handled
      // before the adapters are read.
      if (!status) return run.Note("no status");
      bool ready = true;
      for (const auto& [name, state] : status->adapters)
        ready = ready && std::string(engine::AdapterStateName(state)) == "Ready";
      run.Note(std::to_string(status->adapters.size()) + " adapters, " + (ready ? "all Ready" : "not all Ready"));
    });
    EXPECT_TRUE(run.journal.empty()) << "never from inside the call";
    // Runs well past the expected frame, so a second completion would show in the journal too.
    run.rt.StepFrames(60);
    EXPECT_EQ(run.journal, c.journal);
    EXPECT_EQ(run.rt.simulatedAds().record().initializations, 1);
  }
}

TEST(SimulatedAds, LoadsCompleteAfterTheLatencyWithAnAdOrAnError) {
  struct Case {
    const char* name;
    AdsSimulation settings;
    Strings journal;
    bool canShow;
  };
  // Failures take the same latency as a fill. The code tells the two kinds apart: 0 when loads are
  // set to fail, 3 when there is no fill.
  const Case cases[] = {
      {"filled", {}, {"49: loaded"}, true},
      {"a quarter second", {.latencySeconds = 0.25}, {"16: loaded"}, true},
      {"load=fail", {.loadsFail = true}, {"49: load error 0"}, false},
      {"fill=0", {.fill = 0}, {"49: load error 3"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRun run(c.settings);
    AdId ad = engine::kNoAd;
    run.Load(FullScreenKind::Interstitial, &ad);
    EXPECT_TRUE(run.journal.empty());
    run.rt.StepFrames(60);
    EXPECT_EQ(run.journal, c.journal);
    EXPECT_EQ(ad != engine::kNoAd, c.canShow);
    // Asking about kNoAd is allowed and answers false.
    EXPECT_EQ(run.ads.CanShowAd(ad), c.canShow);
  }
}

// Which of 40 loads got an ad, as a string of 1s and 0s.
std::string FillPattern(double fill, std::uint64_t seed) {
  // With no latency, all 40 loads complete in the single frame stepped below, while the string
  // they append to is still alive.
  AdsRun run({.latencySeconds = 0, .fill = fill}, seed);
  std::string pattern;
  for (int i = 0; i < 40; ++i)
    run.ads.LoadFullScreen(FullScreenKind::Rewarded, "unit",
                           [&](AdId ad, std::optional<engine::AdError>) { pattern += ad ? '1' : '0'; });
  run.rt.StepFrames(1);
  return pattern;
}

TEST(SimulatedAds, FillIsDrawnFromTheSeedAndLeavesTheGamesGeneratorAlone) {
  const std::string half = FillPattern(0.5, 11);
  EXPECT_EQ(half, FillPattern(0.5, 11)) << "one seed, one pattern";
  EXPECT_NE(half, FillPattern(0.5, 12));
  // About 20 of the 40 are expected. The bounds are wide, and a fixed seed gives the same count on
  // every run.
  const auto filled = std::count(half.begin(), half.end(), '1');
  EXPECT_GT(filled, 8);
  EXPECT_LT(filled, 32);
  EXPECT_EQ(FillPattern(1, 11), std::string(40, '1'));
  EXPECT_EQ(FillPattern(0, 11), std::string(40, '0'));

  // The game's generator gives the same draws with or without ad loads.
  engine::Runtime quiet(WithAds({}, 5), nullptr, nullptr);
  // AdsRun has already stepped one frame, so three more bring it level with the four of `quiet`;
  // the ad loads are then the only difference between the two.
  AdsRun busy({.latencySeconds = 0, .fill = 0.5}, 5);
  for (int i = 0; i < 10; ++i) busy.ads.LoadFullScreen(FullScreenKind::Interstitial, "unit", {});
  busy.rt.StepFrames(3);
  quiet.StepFrames(4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(busy.rt.random().NextU64(), quiet.random().NextU64());
}

TEST(SimulatedAds, AShownInterstitialOpensCountsDownAndClosesThroughItsCloseButton) {
  // The ad opens in frame 3 and one second is 60 frames, so the close button is due in frame 63.
  AdsRun run({.latencySeconds = 0, .countdownSeconds = 1});
  const AdId ad = run.LoadedAndListened(FullScreenKind::Interstitial);  // frame 2: loaded

  run.ads.ShowFullScreen(ad);
  // The ad is used up by the call itself, before it has opened.
  EXPECT_FALSE(run.ads.CanShowAd(ad)) << "an ad shows once";
  EXPECT_EQ(run.journal, (Strings{"2: loaded"})) << "opened comes later";
  run.rt.StepFrames(1);  // frame 3: opened, the countdown starts
  EXPECT_EQ(run.rt.sdkScreen(), engine::SdkScreen::Interstitial);
  run.rt.StepFrames(59);  // frame 62
  EXPECT_EQ(run.CloseButton(), nullptr) << "no close during the countdown";

  run.rt.StepFrames(1);  // frame 63: a second after opening
  // Must hold before the button is pressed through the pointer.
  ASSERT_NE(run.CloseButton(), nullptr);
  run.CloseButton()->Press();
  EXPECT_EQ(run.journal.back(), "3: opened") << "closed comes later";
  run.rt.StepFrames(1);
  EXPECT_EQ(run.journal, (Strings{"2: loaded", "3: opened", "64: closed"}));
  EXPECT_EQ(run.rt.sdkScreen(), engine::SdkScreen::None);
  EXPECT_EQ(run.CloseButton(), nullptr) << "the ad's screen is gone";
}

TEST(SimulatedAds, ARewardedAdGrantsItsRewardWhenTheCountdownEndsBeforeTheClose) {
  // 0.5 s is 30 frames: opened in frame 3, rewarded in frame 33.
  AdsRun run({.latencySeconds = 0, .countdownSeconds = 0.5});
  const AdId ad = run.LoadedAndListened(FullScreenKind::Rewarded);
  run.ads.ShowFullScreen(ad, [&] { run.Note("reward"); });
  run.rt.StepFrames(1);
  EXPECT_EQ(run.rt.sdkScreen(), engine::SdkScreen::Rewarded);
  // Goes on to frame 43, ten frames after the reward, so the close button is there to press and
  // the close follows in frame 44.
  run.rt.StepFrames(40);
  run.CloseButton()->Press();
  run.rt.StepFrames(1);
  EXPECT_EQ(run.journal, (Strings{"2: loaded", "3: opened", "33: reward", "44: closed"}));
}

TEST(SimulatedAds, ShowsThatCannotBeServedRaiseFailedToShowInstead) {
  struct Case {
    const char* name;
    AdsSimulation settings;
    bool destroyFirst;
    bool showTwice;
    Strings journal;
  };
  // Showing twice serves the first call and refuses the second with code 1, in the same frame and
  // after the opening. A show set to fail gives code 0. An ad destroyed beforehand is unknown, so
  // showing it raises nothing at all.
  const Case cases[] = {
      {"show=fail", {.latencySeconds = 0, .showsFail = true}, false, false, {"2: loaded", "3: failed to show 0"}},
      {"shown twice", {.latencySeconds = 0}, false, true, {"2: loaded", "3: opened", "3: failed to show 1"}},
      {"destroyed: forgotten, nothing raised", {.latencySeconds = 0}, true, false, {"2: loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRun run(c.settings);
    const AdId ad = run.LoadedAndListened(FullScreenKind::Interstitial);
    if (c.destroyFirst) run.ads.DestroyFullScreen(ad);
    run.ads.ShowFullScreen(ad);
    if (c.showTwice) run.ads.ShowFullScreen(ad);
    // Only "loaded" is there so far: even a refusal is not reported from inside the call.
    EXPECT_EQ(run.journal.size(), 1u);
    run.rt.StepFrames(3);
    EXPECT_EQ(run.journal, c.journal);
    // A failed show uses up the ad as well, so it cannot be tried again.
    EXPECT_FALSE(run.ads.CanShowAd(ad));
    // The refused second show leaves the first one on screen.
    EXPECT_EQ(run.rt.sdkScreen(), c.showTwice ? engine::SdkScreen::Interstitial : engine::SdkScreen::None);
  }
}

TEST(SimulatedAds, EventsGoToTheHandlersInPlaceWhenTheyAreRaised) {
  // With no countdown the close button is there in the very frame in which the ad opens.
  AdsRun run({.latencySeconds = 0, .countdownSeconds = 0});
  const AdId ad = run.LoadedAndListened(FullScreenKind::Interstitial);
  run.ads.ShowFullScreen(ad);
  // Handlers are looked up when an event is raised, not when the show is asked for, so neither the
  // opening nor the close is noted. The ad itself still opens and closes.
  run.ads.SetFullScreenEvents(ad, {});  // unsubscribed before the open
  run.rt.StepFrames(1);
  run.CloseButton()->Press();
  run.rt.StepFrames(1);
  EXPECT_EQ(run.journal, (Strings{"2: loaded"}));
  EXPECT_EQ(run.rt.sdkScreen(), engine::SdkScreen::None);
}

// A handler may act on its own ad from inside its call: hand over new
// handlers, which then hear what follows, or destroy the ad, which ends it
// and its handlers safely after the call.
TEST(SimulatedAds, AHandlerMayReplaceItsHandlersOrDestroyItsAdFromInsideItsCall) {
  enum class Act { HandOver, Destroy };
  struct Case {
    const char* name;
    Act act;
    Strings journal;
  };
  // Both refusals are raised in frame 3. The first goes to the original handler; the second goes
  // to the new handler, or nowhere once the ad is destroyed.
  const Case cases[] = {
      {"hands over", Act::HandOver, {"2: loaded", "3: opened", "3: failed 1", "3: new failed 1"}},
      {"destroys", Act::Destroy, {"2: loaded", "3: opened", "3: failed 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRun run({.latencySeconds = 0});
    const AdId ad = run.LoadedAndListened(FullScreenKind::Interstitial);
    // `ad` is captured by value, and `run` and `c` by reference, as both outlive the frame in
    // which the handlers run.
    run.ads.SetFullScreenEvents(ad, {[&run] { run.Note("opened"); },
                                     {},
                                     [&run, &c, ad](const engine::AdError& e) {
                                       run.Note("failed " + std::to_string(e.code));
                                       if (c.act == Act::Destroy) {
                                         run.ads.DestroyFullScreen(ad);
                                         return;
                                       }
                                       run.ads.SetFullScreenEvents(
                                           ad, {{}, {}, [&run](const engine::AdError& again) {
                                                  run.Note("new failed " + std::to_string(again.code));
                                                }});
                                     }});
    run.ads.ShowFullScreen(ad);
    run.ads.ShowFullScreen(ad);  // showing already: fails
    run.ads.ShowFullScreen(ad);  // fails again, or is forgotten with its ad
    run.rt.StepFrames(1);
    EXPECT_EQ(run.journal, c.journal);
  }
}

TEST(SimulatedAds, TheBannerIsScreenWideAndShowsOnceItsLoadHasAnAd) {
  struct Case {
    const char* name;
    AdsSimulation settings;
    bool shown;
  };
  // 0.5 s is 30 frames, so the load asked for in frame 1 completes in frame 31.
  const Case cases[] = {
      {"filled", {.latencySeconds = 0.5}, true},
      {"load=fail", {.latencySeconds = 0.5, .loadsFail = true}, false},
      {"fill=0", {.latencySeconds = 0.5, .fill = 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsRun run(c.settings);
    // 8 % of 540 is 43.2, which the minimum raises to 50.
    const engine::AdSize size = run.ads.AnchoredAdaptiveBannerSize();
    EXPECT_EQ(size.width, 540);  // the runtime's default screen
    EXPECT_EQ(size.height, 50);  // 8 % of 540 is less than the least height
    const AdId view = run.ads.CreateBannerView("unit", size, engine::AdPosition::Bottom);
    EXPECT_NE(view, engine::kNoAd);
    run.ads.LoadBanner(view);
    // Stops at frame 30, one short of completion, so that the next step shows the exact frame.
    run.rt.StepFrames(29);
    EXPECT_FALSE(run.rt.simulatedAds().bannerShown()) << "still loading";
    run.rt.StepFrames(1);
    EXPECT_EQ(run.rt.simulatedAds().bannerShown(), c.shown);
    run.ads.HideBanner(view);
    EXPECT_FALSE(run.rt.simulatedAds().bannerShown());
    run.ads.LoadBanner(view);
    // Destroyed while its load is pending; the 40 frames below go past the 30 that the load would
    // take.
    run.ads.DestroyBanner(view);
    run.rt.StepFrames(40);
    EXPECT_FALSE(run.rt.simulatedAds().bannerShown()) << "a destroyed view never shows";
    // Counts requests, so the failed load and the one whose view was destroyed are both included.
    EXPECT_EQ(run.rt.simulatedAds().record().bannerLoads, 2);
  }

  engine::Runtime wide(WithAds({}), nullptr, nullptr);
  // The size is worked out from the current screen when asked, without a frame being stepped: 8 %
  // of 1080 is 86.4, rounded to 86.
  wide.input().SetScreenSize({1080, 1920});
  EXPECT_EQ(wide.ads().AnchoredAdaptiveBannerSize().width, 1080);
  EXPECT_EQ(wide.ads().AnchoredAdaptiveBannerSize().height, 86);
  // Turned to landscape, the height is capped by the screen's height.
  wide.input().SetScreenSize({1280, 720});
  EXPECT_EQ(wide.ads().AnchoredAdaptiveBannerSize().width, 1280);
  EXPECT_EQ(wide.ads().AnchoredAdaptiveBannerSize().height, 58);
}

}  // namespace
