// The ads controller's start-up on the simulated services: the consent path,
// one initialisation, preparing the formats, and what reaches the game's
// listeners afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "engine/ui/button.h"
#include "game/ads/google_mobile_ads_consent_controller.h"
#include "game/ads/tarn_google_ads_controller.h"

namespace {

using zu::tarn::plugins::googleads::AdsType;
using zu::tarn::plugins::googleads::GoogleMobileAdsConsentController;
using zu::tarn::plugins::googleads::TarnConsentStatus;
using zu::tarn::plugins::googleads::TarnGoogleAdsController;
using zu::tarn::plugins::googleads::TarnInitializeStatus;
using zu::tarn::plugins::googleads::events::AdsEvent;
using zu::tarn::plugins::googleads::events::AdsEventStatus;

// The part of an ad event the tests compare: its status, the ad format and the place that asked.
// The defaulted equality covers all three fields, so a report with the right status but the wrong
// origin still fails. GoogleTest finds PrintTo by argument lookup and uses it to show a readable
// report in a failure message.
struct Report {
  AdsEventStatus status;
  AdsType type;
  std::string from;
  bool operator==(const Report&) const = default;
  friend void PrintTo(const Report& r, std::ostream* out) {
    *out << zu::tarn::plugins::googleads::events::AdsEventStatusName(r.status) << " "
         << zu::tarn::plugins::googleads::AdsTypeName(r.type) << " '" << r.from << "'";
  }
};

// Each test builds its world through Start and advances it through Run, while the subscription
// made here collects what the controller reports. The event is static, so this one subscription
// keeps working when a test calls Start again with a new runtime.
class AdsStartUpTest : public ::testing::Test {
 protected:
  AdsStartUpTest() {
    subscription_ = TarnGoogleAdsController::onResponseAdEvent.Add([this](AdsEventStatus status, AdsEvent e) {
      reports.push_back({status, e.AdsType, e.From});
    });
  }
  // The handler captures this fixture, so it has to leave the static event before the fixture
  // goes. Removing it first also keeps events raised during the runtime's teardown out of the
  // list.
  ~AdsStartUpTest() override {
    TarnGoogleAdsController::onResponseAdEvent.Remove(subscription_);
    controller = nullptr;
    runtime.reset();
  }

  // A runtime whose scene holds a controller with the given settings.
  void Start(engine::RuntimeOptions options, const std::function<void(TarnGoogleAdsController&)>& settings = {}) {
    // The controller lives in the old runtime's world, so the pointer is dropped before that world
    // is. The old runtime is then destroyed before its successor is built, and the two never
    // overlap.
    controller = nullptr;
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(std::move(options), nullptr, nullptr);
    engine::GameObject& object = runtime->world().CreateObject("Ads");
    // The object stays inactive while the component is added and the settings are written.
    // Activating it last lets the controller start up with the test's settings instead of its
    // defaults.
    object.SetActive(false);
    controller = &object.AddComponent<TarnGoogleAdsController>();
    if (settings) settings(*controller);
    object.SetActive(true);
  }
  static engine::RuntimeOptions Consent(engine::ConsentMode mode) {
    engine::RuntimeOptions options;
    options.consent.mode = mode;
    return options;
  }
  // Steps frames for up to `seconds`, pressing `choice` whenever it shows.
  void Run(double seconds, const char* choice = nullptr) {
    // One second counts as 60 frames, and a fraction of a frame is cut off: 4 seconds are 240
    // frames, 0.1 seconds are 6.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      runtime->StepFrames(1);
      if (!choice) continue;
      // The button is looked up again after each frame, because a form can come up or go away at
      // any step. A button that exists but is hidden is not pressed.
      if (engine::GameObject* button = runtime->world().Find(choice); button && button->activeInHierarchy()) {
        pressed = true;
        button->GetComponent<engine::Button>()->Press();
      }
    }
  }
  testing_support::LogCapture log;
  std::vector<Report> reports;
  std::unique_ptr<engine::Runtime> runtime;
  TarnGoogleAdsController* controller = nullptr;
  // Run sets this but does not reset it, so a test that runs several cases has to clear it itself.
  bool pressed = false;

 private:
  engine::Event<AdsEventStatus, AdsEvent>::Id subscription_ = 0;
};

// Whatever the consent outcome, even a failed update or form, the start-up must go on to
// initialise the SDK once and prepare the enabled formats.
TEST_F(AdsStartUpTest, EveryConsentPathEndsInOneInitialisationAndTheFormatsPrepared) {
  const struct Case {
    const char* name;
    engine::ConsentMode mode;
    bool useConsent;
    // How many consent updates are expected. The first case shares its mode with "first run", so
    // its zero shows that the switched-off setting skipped the step, not that the situation needed
    // none.
    int consentUpdates;
    bool formShown;
  } cases[] = {
      {"consent off", engine::ConsentMode::FirstRun, false, 0, false},
      {"already obtained", engine::ConsentMode::Obtained, true, 0, false},
      {"not required", engine::ConsentMode::NotRequired, true, 0, false},
      {"first run", engine::ConsentMode::FirstRun, true, 1, true},
      {"update fails", engine::ConsentMode::UpdateError, true, 1, false},
      {"form fails", engine::ConsentMode::FormError, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pressed = false;
    // The checks below search the whole log, so lines left by the previous case could otherwise
    // satisfy them.
    log.Clear();
    Start(Consent(c.mode), [&c](TarnGoogleAdsController& ads) { ads._useConsent = c.useConsent; });
    Run(4, "ConsentAccept");
    EXPECT_EQ(runtime->simulatedConsent().updates(), c.consentUpdates);
    EXPECT_EQ(pressed, c.formShown);

    const engine::AdsRecord& sdk = runtime->simulatedAds().record();
    EXPECT_EQ(sdk.initializations, 1);
    EXPECT_TRUE(sdk.iosAppPauseOnBackground);
    EXPECT_TRUE(sdk.raiseAdEventsOnMainThread);
    EXPECT_EQ(sdk.requestConfiguration.tagForChildDirectedTreatment, -1);
    EXPECT_EQ(sdk.requestConfiguration.tagForUnderAgeOfConsent, -1);
    EXPECT_EQ(controller->InitializeResult(), TarnInitializeStatus::Success);
    EXPECT_TRUE(runtime->simulatedAds().bannerShown());
    EXPECT_TRUE(TarnGoogleAdsController::IsInterstitialAdReady(runtime->world()));
    EXPECT_FALSE(TarnGoogleAdsController::IsRewardedAdReady(runtime->world()));  // rewarded ads are off by default
    // The single full-screen load is the interstitial's, as rewarded ads are off. Banner loads
    // have a counter of their own.
    EXPECT_EQ(sdk.fullScreenLoads, 1);

    const int initialising = log.IndexOf("##### Initializing Google Mobile Ads.");
    const int adapter = log.IndexOf("##### Adapter SimulatedAdNetwork is Ready");
    const int done = log.IndexOf("##### Google Mobile Ads initialization complete.");
    const int banner = log.IndexOf("##### Prepare Banner Ads Complete");
    const int interstitial = log.IndexOf("##### Prepare Interstitial Ads Complete");
    // A missing line has index -1. The first comparison rules that out for the first line, and
    // each later one must be greater than its predecessor, so one chain checks both presence and
    // order.
    EXPECT_TRUE(initialising >= 0 && initialising < adapter && adapter < done && done < banner &&
                banner < interstitial);
    EXPECT_EQ(log.IndexOf("##### Prepare Rewarded Ads Complete"), -1);
    // Showing the start-up's banner and loading the interstitial are not reported to listeners.
    // The list is not cleared between cases, so this covers the earlier ones too.
    EXPECT_TRUE(reports.empty());
  }
}

TEST_F(AdsStartUpTest, AnInitialisationWithoutAStatusFailsButTheBannerStillShows) {
  engine::RuntimeOptions options = Consent(engine::ConsentMode::NotRequired);
  // The SDK answers the initialisation without a status object, which the controller has to count
  // as a failure and still go on to the banner.
  options.ads.init = engine::AdsInit::NoStatus;
  Start(options);
  Run(3);
  EXPECT_EQ(controller->InitializeResult(), TarnInitializeStatus::Failed);
  EXPECT_TRUE(log.Logged(engine::LogLevel::Error, "##### Google Mobile Ads initialization failed."));
  EXPECT_TRUE(runtime->simulatedAds().bannerShown());
  EXPECT_EQ(runtime->simulatedAds().record().bannerLoads, 1);
}

TEST_F(AdsStartUpTest, RequestsWhileStartingUpOrForAKindSwitchedOffAreDroppedWithoutAReport) {
  // The first-run mode holds the start-up at the consent form, since the Run below names no button
  // to press.
  Start(Consent(engine::ConsentMode::FirstRun));
  Run(1);  // the consent form is up; nothing is prepared
  for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded})
    controller->ShowAds(AdsEvent(type, "", -1));
  // Rejecting ends the form as well, and the start-up goes on. Had the earlier banner request been
  // queued instead of dropped, the count below would be 2.
  Run(3, "ConsentReject");
  EXPECT_EQ(runtime->simulatedAds().record().bannerLoads, 1) << "only the start-up's own banner request";
  controller->ShowAds(AdsEvent(AdsType::Rewarded, "Shop", -1));  // rewarded ads are off
  Run(1);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(runtime->simulatedAds().record().shows, 0);
}

TEST_F(AdsStartUpTest, AClosedRewardedAdRestartsTheInterstitialsWait) {
  const struct Case {
    const char* name;
    bool autoShow;
    // The answer to an interstitial request made right after the rewarded ad closes. Without auto
    // show the new wait refuses it; with auto show it opens in spite of the wait.
    AdsEventStatus afterTheRewarded;
  } cases[] = {
      {"waits again", false, AdsEventStatus::NotReadyYet},
      {"auto show", true, AdsEventStatus::ResponseOpened},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(Consent(engine::ConsentMode::NotRequired), [&c](TarnGoogleAdsController& ads) {
      ads._useRewarded = true;
      ads._interstitialAutoShow = c.autoShow;
    });
    Run(31);  // both loaded, and the interstitial's 30 s are over
    ASSERT_TRUE(TarnGoogleAdsController::IsRewardedAdReady(runtime->world()));
    // Drops whatever was reported while waiting, so that the checks below see the answers to the
    // rewarded request alone.
    reports.clear();
    controller->ShowAds(AdsEvent(AdsType::Rewarded, "Continue", -1));
    Run(6, "AdClose");
    ASSERT_FALSE(reports.empty());
    // The closing must be the last report, and it carries the origin given with the request.
    EXPECT_EQ(reports.back(), (Report{AdsEventStatus::ResponseClosed, AdsType::Rewarded, "Continue"}));

    reports.clear();
    controller->ShowAds(AdsEvent(AdsType::Interstitial, "", -1));
    // Six frames are enough for the answer and far too short for a new 30-second wait to run out.
    // Had the wait not restarted, the first case would open the ad here.
    Run(0.1);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), (Report{c.afterTheRewarded, AdsType::Interstitial, ""}));
  }
}

TEST_F(AdsStartUpTest, ADestroyedControllerHearsNothingMoreFromTheSharedWrappers) {
  engine::RuntimeOptions options = Consent(engine::ConsentMode::NotRequired);
  // Loads that fail give the shared wrappers something to report after their controller is gone.
  options.ads.loadsFail = true;
  Start(options);
  // Ends the start-up with the interstitial's load in flight.
  for (int frame = 0; frame < 120 && runtime->simulatedAds().record().fullScreenLoads == 0; ++frame)
    runtime->StepFrames(1);
  // Guards the premise: if the loop ran out of its 120 frames without a load, the empty list at
  // the end would prove nothing.
  ASSERT_EQ(runtime->simulatedAds().record().fullScreenLoads, 1);
  runtime->world().Destroy(&controller->gameObject());
  controller = nullptr;
  Run(2);  // the failed load is reported to no one
  EXPECT_TRUE(reports.empty());
}

TEST_F(AdsStartUpTest, ANewRuntimeStartsWithWrappersOfItsOwn) {
  Start(Consent(engine::ConsentMode::NotRequired));
  Run(3);
  ASSERT_TRUE(TarnGoogleAdsController::IsInterstitialAdReady(runtime->world()));
  controller->Dispose();
  // The interstitial was ready just before, so it is the disposal that ends its readiness.
  EXPECT_FALSE(TarnGoogleAdsController::IsInterstitialAdReady(runtime->world()));

  // The next game of a bot: the old SDK and its ads are gone.
  Start(Consent(engine::ConsentMode::NotRequired));
  // Checked before the new runtime has stepped a frame, so a ready ad here could only be left over
  // from the previous one.
  EXPECT_FALSE(TarnGoogleAdsController::IsInterstitialAdReady(runtime->world()));
  Run(3);
  // Disposing the earlier controller must not keep a later one from going through the whole
  // start-up again.
  EXPECT_EQ(controller->InitializeResult(), TarnInitializeStatus::Success);
  EXPECT_TRUE(TarnGoogleAdsController::IsInterstitialAdReady(runtime->world()));
  EXPECT_TRUE(runtime->simulatedAds().bannerShown());
}

}  // namespace
