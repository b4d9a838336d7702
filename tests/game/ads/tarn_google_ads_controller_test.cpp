// The ads controller's single instance and its request routing while no ad
// format has been prepared.
#include "game/ads/tarn_google_ads_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"

namespace {

using zu::tarn::plugins::googleads::AdsType;
using zu::tarn::plugins::googleads::TarnGoogleAdsController;
using zu::tarn::plugins::googleads::TarnInitializeStatus;
using zu::tarn::plugins::googleads::events::AdsEvent;
using zu::tarn::plugins::googleads::events::AdsEventStatus;

// The name given to an object that the lookup creates itself. A controller placed in a scene keeps
// the name of its own object.
constexpr const char* kObjectName = "(singleton) zu.tarn.plugins.googleads.TarnGoogleAdsController";

// Members are built in this order and destroyed in reverse, so the log capture is in place before
// the runtime starts and outlasts it. The world reference needs the runtime declared above it.
class AdsControllerTest : public ::testing::Test {
 protected:
  bool Logged(engine::LogLevel level, const std::string& text) const { return log.Logged(level, text); }

  testing_support::LogCapture log;
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  engine::World& world = rt.world();
};

// Pins down the lazy creation of the instance and the settings it gets when no scene provides any.
TEST_F(AdsControllerTest, WithoutOneInTheSceneTheFirstLookupMakesAPersistentControllerWithTheDefaults) {
  TarnGoogleAdsController* ads = TarnGoogleAdsController::Instance(world);
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->gameObject().name(), kObjectName);
  EXPECT_TRUE(ads->gameObject().persistent());
  // A second lookup must return the same controller, and the count below shows that it left no
  // further one in the world.
  EXPECT_EQ(TarnGoogleAdsController::Instance(world), ads);
  EXPECT_EQ(world.FindObjectsOfType<TarnGoogleAdsController>().size(), 1u);
  const auto& lines = log.entries();
  ASSERT_FALSE(lines.empty());
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix. The rest of the line is left open except for the object's name.
  EXPECT_EQ(lines[0].text.rfind("[Singleton] An instance of zu.tarn.plugins.googleads.TarnGoogleAdsController", 0), 0u);
  EXPECT_NE(lines[0].text.find(kObjectName), std::string::npos);

  EXPECT_TRUE(ads->_useConsent);
  EXPECT_FALSE(ads->_useTestAds);
  EXPECT_TRUE(ads->_useBanner);
  EXPECT_EQ(ads->_bannerReloadMinutes, 5);
  EXPECT_TRUE(ads->_useInterstitial);
  EXPECT_EQ(ads->_interstitialDurationSeconds, 30);
  EXPECT_FALSE(ads->_interstitialAutoShow);
  EXPECT_FALSE(ads->_useRewarded);
  // Looking the controller up does not initialise the SDK at once, and no frame has been stepped
  // here.
  EXPECT_EQ(ads->InitializeResult(), TarnInitializeStatus::NotInitialized);
}

TEST_F(AdsControllerTest, AControllerPlacedInTheSceneServesAndIsKeptAcrossSceneLoads) {
  engine::GameObject& placed = world.CreateObject("Ads");
  TarnGoogleAdsController& controller = placed.AddComponent<TarnGoogleAdsController>();
  EXPECT_EQ(TarnGoogleAdsController::Instance(world), &controller);
  // The lookup makes a placed object persistent too, so a scene load does not take the controller
  // away.
  EXPECT_TRUE(placed.persistent());
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "[Singleton] Using instance already created: Ads"));
  // No object with the generated name exists, so the lookup adopted the placed controller instead
  // of making one beside it.
  EXPECT_EQ(world.Find(kObjectName), nullptr);
}

// Two controllers are a fault in the scene, but the game keeps running: the lookup logs an error
// and still returns the one created first.
TEST_F(AdsControllerTest, WithTwoInTheSceneTheFirstServesAndTheFaultIsLogged) {
  engine::GameObject& a = world.CreateObject("a");
  TarnGoogleAdsController& first = a.AddComponent<TarnGoogleAdsController>();
  world.CreateObject("b").AddComponent<TarnGoogleAdsController>();
  EXPECT_EQ(TarnGoogleAdsController::Instance(world), &first);
  EXPECT_TRUE(Logged(engine::LogLevel::Error,
                     "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                     "Reopenning the scene might fix it."));
}

TEST_F(AdsControllerTest, OnceItsObjectIsDestroyedThereIsNoControllerAnyMore) {
  TarnGoogleAdsController* ads = TarnGoogleAdsController::Instance(world);
  ASSERT_NE(ads, nullptr);
  world.Destroy(&ads->gameObject());
  // One frame lets the destruction take effect before the lookup is tried again.
  rt.StepFrames(1);
  // Null is a valid answer from here on, so code that runs during shutdown has to check the
  // result. Making a new controller at this point would leave a fresh object in a world that is
  // closing.
  EXPECT_EQ(TarnGoogleAdsController::Instance(world), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<TarnGoogleAdsController>().empty());  // none made again
  EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                     "[Singleton] Instance 'zu.tarn.plugins.googleads.TarnGoogleAdsController' already destroyed on "
                     "application quit. Won't create again - returning null."));
}

TEST_F(AdsControllerTest, RequestsBeforeAnyAdIsPreparedAreDroppedWithoutAReport) {
  int reports = 0;
  // The handler refers to a local counter while the event is static, so it must be removed before
  // the test returns.
  const auto id = TarnGoogleAdsController::onResponseAdEvent.Add([&reports](AdsEventStatus, AdsEvent) { ++reports; });
  TarnGoogleAdsController* ads = TarnGoogleAdsController::Instance(world);
  ASSERT_NE(ads, nullptr);
  // Switching rewarded ads on rules out the setting as the reason for the drop.
  ads->_useRewarded = true;  // enabled or not, nothing is prepared yet
  for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded})
    ads->ShowAds(AdsEvent(type, "", -1));
  // Asked through another object, the request still goes to the single instance.
  engine::GameObject& other = world.CreateObject("other");
  // Kept inactive so that this second controller does not start up itself; it only passes the
  // request on.
  other.SetActive(false);
  other.AddComponent<TarnGoogleAdsController>().ShowAds(AdsEvent(AdsType::Interstitial, "", -1));
  // A few frames give a report that is raised later, not within the call, the chance to be
  // counted.
  rt.StepFrames(3);
  EXPECT_EQ(reports, 0);
  TarnGoogleAdsController::onResponseAdEvent.Remove(id);
}

}  // namespace
