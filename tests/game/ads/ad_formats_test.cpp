// The three ad format wrappers over the simulated ads SDK: loading, the
// interstitial's wait, what a show request is answered, the close and a
// failed show loading the next ad, the rewarded ad's placement and reward,
// and the banner loading once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "game/ads/banner_ads.h"
#include "game/ads/interstitial_ads.h"
#include "game/ads/rewarded_ads.h"

namespace {

using namespace zu::tarn::plugins::googleads;
using events::AdsEvent;
using events::AdsEventStatus;

// Seconds a simulated load takes. A test that does not step the clock this far sees the load still
// pending.
constexpr double kLatency = 0.5;

// One answer from a wrapper, flattened from the event and status its callback receives. Reports
// are kept in arrival order, so tests index them by position.
struct Report {
  std::string from;
  int adId;
  AdsEventStatus status;
  bool earned;
};

// GoogleTest builds a new fixture for each test, so the runtime, its load counts and the reports
// start afresh. Within one test they carry on, and a test that loops has to clear what it
// compares.
class AdFormatsTest : public ::testing::Test {
 protected:
  explicit AdFormatsTest(engine::AdsSimulation sim = Simulation()) : rt(Options(sim), nullptr, Prefs()) {}

  static engine::AdsSimulation Simulation() {
    engine::AdsSimulation sim;
    sim.latencySeconds = kLatency;
    sim.countdownSeconds = 1;
    return sim;
  }
  static engine::RuntimeOptions Options(engine::AdsSimulation sim) {
    engine::RuntimeOptions options;
    options.ads = sim;
    options.seed = 1;
    return options;
  }
  static std::unique_ptr<engine::Preferences> Prefs() { return std::make_unique<engine::Preferences>(); }

  // The callback captures the fixture and adds to its reports. The wrappers are locals of a test
  // body, so they are gone before the fixture is.
  template <class W>
  void Listen(W& wrapper) {
    wrapper.onResponseAdEvent.Add([this](AdsEvent e, AdsEventStatus s) {
      reports.push_back({e.From, e.AdId, s, e.IsEarnedReward});
    });
  }
  std::vector<AdsEventStatus> Statuses() const {
    std::vector<AdsEventStatus> s;
    for (const Report& r : reports) s.push_back(r.status);
    return s;
  }
  // Taking the events also empties the queue, so a call whose result is dropped discards what came
  // before, and the next call sees only later events.
  std::vector<std::string> Events() {
    std::vector<std::string> ids;
    for (const auto& e : rt.analytics().TakeEvents()) ids.push_back(e.id);
    return ids;
  }
  // Steps 0.55 s against a latency of 0.5 s, so the load has completed when this returns.
  void Loaded() { rt.StepSeconds(kLatency + 0.05); }
  // Waits out the countdown and presses the ad's close button.
  void Close() {
    // The countdown is 1 s, so 1.1 s gets past it. The assertions below return from this helper
    // only, and the calling test carries on after a failure.
    rt.StepSeconds(1.1);
    engine::GameObject* close = rt.world().Find("AdClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->activeInHierarchy());
    close->GetComponent<engine::Button>()->Press();
    // The close is given two frames to work through before the caller reads the reports.
    rt.StepFrames(2);
  }
  // The runtime member itself is not const, so casting away the constness this method adds is well
  // defined.
  int Loads() const { return const_cast<engine::Runtime&>(rt).simulatedAds().record().fullScreenLoads; }

  engine::Runtime rt;
  std::vector<Report> reports;
};

InterstitialAdsItemModel Interstitial(int duration, bool autoShow) {
  InterstitialAdsItemModel model;
  model.AdsType = AdsType::Interstitial;
  model.AdsId = "interstitial-unit";
  model.Duration = duration;
  model.UseAutoShow = autoShow;
  return model;
}

// No time is stepped between the load and the show, so the request meets a load still pending. The
// load count staying at 1 shows that the refused request did not start a second one.
TEST_F(AdFormatsTest, AShowBeforeTheFirstLoadHasCompletedIsNotRequestedYetAndLoadsNothingMore) {
  InterstitialAds ads(Interstitial(30, true), rt.world().services());
  Listen(ads);
  ads.LoadAd();
  ads.ShowAd(AdsEvent(AdsType::Interstitial, "early", 3));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].status, AdsEventStatus::NotRequestedYet);
  EXPECT_EQ(reports[0].from, "early");  // the caller's event comes back
  EXPECT_EQ(reports[0].adId, 3);
  EXPECT_EQ(Loads(), 1);
  Loaded();
  EXPECT_TRUE(ads.IsLoaded());
}

// With a duration of 30 and the ad loaded at 100, asking at 129 is 29 s on and refused, while 130
// is exactly 30 s on and accepted, so the limit is inclusive. With auto show, 101 is enough.
TEST_F(AdFormatsTest, AnInterstitialWaitsItsDurationAfterLoadingUnlessItShowsAtOnce) {
  struct Case {
    bool autoShow;
    double askedAt;  // the game clock, the ad loaded at 100
    bool shown;
  };
  for (const Case c : {Case{false, 129, false}, Case{false, 130, true}, Case{true, 101, true}}) {
    SCOPED_TRACE(std::to_string(c.askedAt) + (c.autoShow ? " auto" : ""));
    // Each case has its own runtime, because the clock is moved by hand and an ad shown in one
    // case would still be open in the next.
    engine::Runtime run(Options(Simulation()), nullptr, Prefs());
    InterstitialAds ads(Interstitial(30, c.autoShow), run.world().services());
    std::vector<AdsEventStatus> seen;
    ads.onResponseAdEvent.Add([&seen](AdsEvent, AdsEventStatus s) { seen.push_back(s); });
    ads.LoadAd();
    run.StepSeconds(kLatency + 0.05);
    ASSERT_TRUE(ads.IsLoaded());
    // Both ends of the wait are written directly, after the load has completed, so the test need
    // not step 30 s of frames.
    ads.RequestTime = 100;
    run.time().time = c.askedAt;
    ads.ShowAd(AdsEvent(AdsType::Interstitial, "", -1));
    run.StepFrames(2);
    const std::vector<AdsEventStatus> expected = {c.shown ? AdsEventStatus::ResponseOpened
                                                          : AdsEventStatus::NotReadyYet};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ads.IsLoaded(),
              !c.shown);  // a refused request keeps the ad for later
  }
}

// A duration of 0 lets the show through at once even without auto show. The second load comes from
// the close, since the test itself asks for one only once.
TEST_F(AdFormatsTest, ClosingReportsTheCallersEventThenTheNextAdLoads) {
  InterstitialAds ads(Interstitial(0, false), rt.world().services());
  Listen(ads);
  ads.LoadAd();
  Loaded();
  // Drops the events up to here, so the check after the show sees that show's event alone.
  Events();
  ads.ShowAd(AdsEvent(AdsType::Interstitial, "next-level", 7));
  rt.StepFrames(2);
  EXPECT_EQ(Events(), std::vector<std::string>{"InterstitialAd:Showed"});
  Close();
  ASSERT_EQ(Statuses(), (std::vector<AdsEventStatus>{AdsEventStatus::ResponseOpened, AdsEventStatus::ResponseClosed}));
  EXPECT_EQ(reports[1].from, "next-level");
  EXPECT_EQ(reports[1].adId, 7);
  EXPECT_EQ(Loads(), 2);
  Loaded();
  EXPECT_TRUE(ads.IsLoaded());
}

// When the load fails, the later show request is answered NotRequestedYet, adds no analytics event
// and leaves the count at 1. When the show fails, the count reaches 2: the first load and the one
// that follows the failure.
TEST(AdFormatFailures, AFailedLoadIsReportedOnceAndNotRetriedAFailedShowLoadsAgain) {
  struct Case {
    bool loadsFail;
    std::vector<AdsEventStatus> reported;
    std::vector<std::string> events;
    int loads;
  };
  const Case cases[] = {
      {true, {AdsEventStatus::ResponseLoadFail, AdsEventStatus::NotRequestedYet}, {"InterstitialAd:FailToLoad"}, 1},
      {false, {AdsEventStatus::ResponseShowFail}, {"InterstitialAd:FailToShow"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loadsFail ? "load fails" : "show fails");
    engine::AdsSimulation sim;
    sim.latencySeconds = kLatency;
    sim.loadsFail = c.loadsFail;
    // Exactly one of the two failures is on in each case, so a failing show is reached with an ad
    // that did load.
    sim.showsFail = !c.loadsFail;
    engine::RuntimeOptions options;
    options.ads = sim;
    engine::Runtime run(options, nullptr, std::make_unique<engine::Preferences>());
    InterstitialAds ads(Interstitial(0, true), run.world().services());
    std::vector<AdsEventStatus> seen;
    ads.onResponseAdEvent.Add([&seen](AdsEvent, AdsEventStatus s) { seen.push_back(s); });
    ads.LoadAd();
    run.StepSeconds(kLatency + 0.05);
    ads.ShowAd(AdsEvent(AdsType::Interstitial, "", -1));
    run.StepFrames(2);
    EXPECT_EQ(seen, c.reported);
    std::vector<std::string> ids;
    for (const auto& e : run.analytics().TakeEvents()) ids.push_back(e.id);
    EXPECT_EQ(ids, c.events);
    EXPECT_EQ(run.simulatedAds().record().fullScreenLoads, c.loads);
  }
}

// Both rounds share the fixture's runtime, so the reports are cleared and the events drained in
// each. An empty source gives the bare event name, while "Shop" gives "RewardedAd:Showed:Shop".
TEST_F(AdFormatsTest, ARewardedAdNamesItsPlacementAndMarksTheCallersEventEarned) {
  for (const std::string from : {"", "Shop"}) {
    SCOPED_TRACE("from '" + from + "'");
    reports.clear();
    AdsItemModel model;
    model.AdsType = AdsType::Rewarded;
    model.AdsId = "rewarded-unit";
    RewardedAds ads(model, rt.world().services());
    Listen(ads);
    ads.LoadAd();
    Loaded();
    Events();
    ads.ShowAd(AdsEvent(AdsType::Rewarded, from, 2));
    rt.StepFrames(2);
    EXPECT_EQ(Events(), std::vector<std::string>{from.empty() ? "RewardedAd:Showed" : "RewardedAd:Showed:" + from});
    Close();
    // The reward arrives between the opening and the close, which is why the earned mark is read
    // from the report at index 1.
    ASSERT_EQ(Statuses(),
              (std::vector<AdsEventStatus>{AdsEventStatus::ResponseOpened, AdsEventStatus::ResponseEarnReward,
                                           AdsEventStatus::ResponseClosed}));
    EXPECT_TRUE(reports[1].earned);
    EXPECT_EQ(reports[1].from, from);
    ads.Dispose();
  }
}

// The banner has an id as soon as it is requested, before anything is loaded. Both shows come
// while that one load is pending, and the banner appears when it completes without being asked
// again.
TEST_F(AdFormatsTest, TwoBannerShowsLoadOneAdAndTheBannerAppearsOnceLoaded) {
  AdsItemModel model;
  model.AdsType = AdsType::Banner;
  model.AdsId = "banner-unit";
  BannerAds banner(model, rt.world().services());
  banner.RequestAd();
  EXPECT_NE(banner.AdsItem(), engine::kNoAd);
  banner.ShowAd();
  banner.ShowAd();
  EXPECT_EQ(rt.simulatedAds().record().bannerLoads, 1);
  Loaded();
  EXPECT_TRUE(rt.simulatedAds().bannerShown());
  banner.HideAd();
  rt.StepFrames(1);
  EXPECT_FALSE(rt.simulatedAds().bannerShown());
  banner.DestroyAd();
  // Destroying clears the id, unlike hiding, so the next show has to make a new view and the load
  // count goes to 2.
  EXPECT_EQ(banner.AdsItem(), engine::kNoAd);
  banner.ShowAd();  // a new view, loaded again
  EXPECT_EQ(rt.simulatedAds().record().bannerLoads, 2);
}

// A wrapper kept past the runtime whose SDK held its ad (a bot's next game)
// lets the ad go with that SDK: the running runtime's SDK numbers its ads
// afresh, and its ad of the same number stays loaded.
TEST_F(AdFormatsTest, AWrapperOutlivingItsRuntimeLeavesTheNextRuntimesAdsAlone) {
  auto ended = std::make_unique<engine::Runtime>(Options(Simulation()), nullptr, Prefs());
  auto kept = std::make_unique<InterstitialAds>(Interstitial(0, true), ended->world().services());
  kept->LoadAd();
  ended->StepSeconds(kLatency + 0.05);
  ASSERT_TRUE(kept->IsLoaded());
  const engine::AdId endedAd = kept->AdsItem();
  // The runtime goes first, so the kept wrapper's own destruction happens with its SDK already
  // gone.
  ended.reset();

  InterstitialAds current(Interstitial(0, true), rt.world().services());
  current.LoadAd();
  Loaded();
  ASSERT_TRUE(current.IsLoaded());
  // The equal number is what gives the test its force: if the kept wrapper released its ad by
  // number in the running SDK, it would hit this one.
  ASSERT_EQ(current.AdsItem(), endedAd);  // the same number, in another SDK
  kept.reset();
  // The current ad is still loaded and the count is still 1, so it was neither dropped nor loaded
  // again.
  EXPECT_TRUE(current.IsLoaded());
  EXPECT_EQ(Loads(), 1);
}

}  // namespace
