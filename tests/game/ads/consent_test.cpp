// Gathering consent over the simulated consent SDK in each of its situations,
// with the outcome and the log line of each branch; and the privacy-options
// button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/routines.h"
#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "engine/ui/button.h"
#include "game/ads/google_mobile_ads_consent_controller.h"
#include "game/ads/tarn_privacy_btn.h"

namespace {

using namespace zu::tarn::plugins::googleads;

// Owns the routines a test starts.
class Host : public engine::Component {
 protected:
  // The component exists only to own a routine, so it asks for no updates of its own.
  bool WantsUpdate() const override { return false; }
};

class ConsentTest : public ::testing::Test {
 protected:
  // Builds a runtime in the given consent situation. The runtime takes ownership of its
  // preferences, so values from an earlier one are copied into a fresh store; this is how a test
  // plays a second launch on the same device.
  static std::unique_ptr<engine::Runtime> Make(engine::ConsentMode mode, engine::Preferences* shared = nullptr) {
    engine::RuntimeOptions options;
    options.consent.mode = mode;
    auto prefs = std::make_unique<engine::Preferences>();
    if (shared)
      for (const auto& [key, value] : shared->values()) prefs->SetInt(key, value);
    return std::make_unique<engine::Runtime>(options, nullptr, std::move(prefs));
  }
  bool Logged(const std::string& start) const { return log.IndexOf(start) >= 0; }
  // Runs the gathering on a component of the runtime's world, pressing
  // `choice` if a consent form comes up.
  TarnConsentStatus Gather(engine::Runtime& rt, const char* choice = "ConsentAccept") {
    // The routine needs a component as owner and uses the controller while it runs. The controller
    // is local to this call, so the gathering has to finish within the loop.
    engine::GameObject& host = rt.world().CreateObject("host");
    auto& owner = host.AddComponent<Host>();
    GoogleMobileAdsConsentController controller(rt.consent(), "");
    const engine::RoutineHandle run = engine::StartRoutine(&owner, controller.GatherConsent());
    // Stops as soon as the routine ends. The limit of 120 frames turns a gathering that hangs into
    // a failed expectation instead of an endless test.
    for (int frame = 0; frame < 120 && run.IsRunning(); ++frame) {
      rt.StepFrames(1);
      if (engine::GameObject* button = rt.world().Find(choice); button && button->activeInHierarchy()) {
        // Only ever set here, so callers that gather more than once reset it in between.
        formShown = true;
        button->GetComponent<engine::Button>()->Press();
      }
    }
    EXPECT_FALSE(run.IsRunning());
    // The outcome is read from the class, not from the local controller, so it stays available
    // after that controller is gone.
    return GoogleMobileAdsConsentController::InitializeResult();
  }

  testing_support::LogCapture log;
  bool formShown = false;
};

// Covers the branches of the gathering one by one: a form shown, none needed, consent already
// held, a failed update and a failed form.
TEST_F(ConsentTest, EachSituationEndsTheGatheringWithItsOwnOutcomeAndLogLine) {
  struct Case {
    engine::ConsentMode mode;
    TarnConsentStatus outcome;
    bool form;
    // The text to look for. The two failure lines stop before the error code, so the cases do not
    // depend on its value.
    const char* line;
    bool privacy;  // the privacy-options entry point is required afterwards
  };
  const Case cases[] = {
      {engine::ConsentMode::FirstRun, TarnConsentStatus::ShowForm, true,
       "##### Show ConsentForm succeeded. ConsentStatus is Obtained", true},
      {engine::ConsentMode::NotRequired, TarnConsentStatus::NotRequired, false,
       "##### Consent has already been gathered or not required. ConsentStatus "
       "is NotRequired",
       false},
      {engine::ConsentMode::Obtained, TarnConsentStatus::Obtained, false,
       "##### Consent has already been gathered or not required. ConsentStatus "
       "is Obtained",
       true},
      {engine::ConsentMode::UpdateError, TarnConsentStatus::Failed, false, "##### Consent failed. ErrorCode: ", false},
      // The form fails to come up at all.
      {engine::ConsentMode::FormError, TarnConsentStatus::Failed, false,
       "##### Show ConsentForm failed. ErrorCode: ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // "Consent step complete" is expected in each case, so a line left by the previous one would
    // hide its absence.
    log.Clear();
    formShown = false;
    auto rt = Make(c.mode);
    EXPECT_EQ(Gather(*rt), c.outcome);
    EXPECT_EQ(formShown, c.form);
    EXPECT_TRUE(Logged(c.line)) << c.line;
    EXPECT_TRUE(Logged("##### Consent step complete"));
    // After a form error the privacy requirement is not compared, so the table's value for that
    // case has no effect.
    if (c.mode != engine::ConsentMode::FormError) {
      EXPECT_EQ(GoogleMobileAdsConsentController::PrivacyBtnInteractable(), c.privacy);
    }
  }
}

// Accepting and rejecting are both answers: either one ends the first gathering as ShowForm and
// the second as Obtained.
TEST_F(ConsentTest, AChoiceMadeOnTheFirstRunIsRememberedSoTheNextLaunchShowsNoForm) {
  for (const char* choice : {"ConsentAccept", "ConsentReject"}) {
    SCOPED_TRACE(choice);
    auto first = Make(engine::ConsentMode::FirstRun);
    // Serves only to ask whether ads may be requested before any choice; Gather makes a controller
    // of its own.
    GoogleMobileAdsConsentController controller(first->consent(), "");
    EXPECT_FALSE(controller.CanRequestAds());
    EXPECT_EQ(Gather(*first, choice),
              TarnConsentStatus::ShowForm);  // whatever the player chose
    EXPECT_TRUE(formShown);

    formShown = false;
    // The mode is again FirstRun, so only the copied preferences can make this launch differ from
    // the first.
    auto second = Make(engine::ConsentMode::FirstRun, &first->prefs());
    EXPECT_TRUE(GoogleMobileAdsConsentController(second->consent(), "").CanRequestAds());
    // The default choice would be pressed if a form came up, which would set formShown and fail
    // the next check.
    EXPECT_EQ(Gather(*second), TarnConsentStatus::Obtained);
    EXPECT_FALSE(formShown);
  }
}

TEST_F(ConsentTest, ThePrivacyButtonWaitsForItsFormThenStaysOnlyWhereTheEntryPointIsRequired) {
  for (const bool required : {true, false}) {
    SCOPED_TRACE(required ? "required" : "not required");
    auto rt = Make(required ? engine::ConsentMode::Obtained : engine::ConsentMode::NotRequired);
    engine::GameObject& object = rt->world().CreateObject("PrivacyButton");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<TarnPrivacyBtn>();
    // Gives the button's component a frame to start before its state is read.
    rt->StepFrames(1);
    EXPECT_TRUE(object.activeSelf());
    ASSERT_TRUE(button.interactable);

    button.Press();
    // Checked without stepping a frame: the press itself has to disable the button, so that a
    // second press cannot ask for another form.
    EXPECT_FALSE(button.interactable);  // while its form is up
    // Presses whichever closing button is showing, for up to 60 frames. Where the entry point is
    // not required, the button's object is then hidden and stays disabled.
    for (int frame = 0; frame < 60; ++frame) {
      rt->StepFrames(1);
      for (const char* name : {"ConsentAccept", "PrivacyClose"})
        if (engine::GameObject* choice = rt->world().Find(name); choice && choice->activeInHierarchy())
          choice->GetComponent<engine::Button>()->Press();
    }
    EXPECT_EQ(object.activeSelf(), required);
    EXPECT_EQ(button.interactable, required);
  }
}

}  // namespace
