// The simulated consent SDK in each of its situations: the statuses before
// and after the update, what the consent and privacy forms answer, and the
// first run's choice kept for the next launch.
#include "engine/services/simulated_consent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "engine/ui/button.h"

namespace {

using engine::ConsentMode;
using engine::ConsentStatus;
using engine::PrivacyOptionsRequirementStatus;
using Strings = std::vector<std::string>;

engine::RuntimeOptions WithConsent(ConsentMode mode) {
  engine::RuntimeOptions options;
  options.consent.mode = mode;
  return options;
}

// One launch of the runtime in a given consent mode. The order of the members matters: rt must
// come before consent, whose initialiser asks rt for it. The callbacks from Noting point back to
// this object, so it has to stay in place while an answer is pending.
struct ConsentRun {
  engine::Runtime rt;
  engine::ConsentSdk& consent = rt.consent();
  Strings journal;

  // Steps one frame, so a run starts after frame 1 and a request made right away is answered in
  // frame 2 at the earliest.
  explicit ConsentRun(ConsentMode mode, std::unique_ptr<engine::Preferences> prefs = nullptr)
      : rt(WithConsent(mode), nullptr, std::move(prefs)) {
    rt.StepFrames(1);
  }
  // Builds the entry when the answer arrives, not when the request is made, so the number is the
  // frame of the answer: an update that fails with code 1 in frame 2 gives "2: updated error 1".
  std::function<void(std::optional<engine::ConsentError>)> Noting(std::string what) {
    return [this, what](std::optional<engine::ConsentError> error) {
      journal.push_back(std::to_string(rt.time().frameCount) + ": " + what +
                        (error ? " error " + std::to_string(error->code) : ""));
    };
  }
  std::string Status() {
    return std::string(engine::ConsentStatusName(rt.simulatedConsent().GetConsentStatus())) + "/" +
           engine::PrivacyOptionsRequirementStatusName(rt.simulatedConsent().GetPrivacyOptionsRequirementStatus());
  }
  // Presses the button directly on its object, with no touch input. Returns false when no object
  // has that name, which lets the tests use it as a check that a form is up.
  bool Choose(const char* button) {
    engine::GameObject* object = rt.world().Find(button);
    if (!object) return false;
    object->GetComponent<engine::Button>()->Press();
    return true;
  }
};

TEST(SimulatedConsent, EachSituationAnswersTheUpdateAndTheFormAsAPlayerWouldSeeIt) {
  struct Case {
    const char* name;
    ConsentMode mode;
    std::string before;  // consent/privacy status before the update
    std::string after;   // after it
    Strings updated;     // the update is asked after frame 1
    engine::SdkScreen form;
    Strings dismissed;   // the form is asked after frame 2; accepted after frame 3 when shown
    std::string chosen;  // the statuses after the form
  };
  using S = engine::SdkScreen;
  // A failed update leaves both statuses Unknown, and the form request after it is still answered
  // without an error. A failed form reports code 2 and leaves consent Required.
  const Case cases[] = {
      {"first run",
       ConsentMode::FirstRun,
       "Unknown/Unknown",
       "Required/Unknown",
       {"2: updated"},
       S::ConsentForm,
       {"4: dismissed"},
       "Obtained/Required"},
      {"not required",
       ConsentMode::NotRequired,
       "NotRequired/NotRequired",
       "NotRequired/NotRequired",
       {"2: updated"},
       S::None,
       {"3: dismissed"},
       "NotRequired/NotRequired"},
      {"obtained",
       ConsentMode::Obtained,
       "Obtained/Required",
       "Obtained/Required",
       {"2: updated"},
       S::None,
       {"3: dismissed"},
       "Obtained/Required"},
      {"update error",
       ConsentMode::UpdateError,
       "Unknown/Unknown",
       "Unknown/Unknown",
       {"2: updated error 1"},
       S::None,
       {"3: dismissed"},
       "Unknown/Unknown"},
      {"form error",
       ConsentMode::FormError,
       "Unknown/Unknown",
       "Required/Unknown",
       {"2: updated"},
       S::None,
       {"3: dismissed error 2"},
       "Required/Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsentRun run(c.mode);
    EXPECT_EQ(run.Status(), c.before);
    EXPECT_FALSE(run.rt.simulatedConsent().lastUpdateParameters());
    run.consent.Update({.tagForUnderAgeOfConsent = true}, run.Noting("updated"));
    EXPECT_TRUE(run.journal.empty()) << "never from inside the call";
    // Stops the test when there are no parameters, because the next line dereferences them.
    ASSERT_TRUE(run.rt.simulatedConsent().lastUpdateParameters());
    EXPECT_TRUE(run.rt.simulatedConsent().lastUpdateParameters()->tagForUnderAgeOfConsent);
    run.rt.StepFrames(1);
    EXPECT_EQ(run.journal, c.updated);
    EXPECT_EQ(run.Status(), c.after);

    run.journal.clear();
    run.consent.LoadAndShowConsentFormIfRequired(run.Noting("dismissed"));
    EXPECT_EQ(run.rt.sdkScreen(), S::None) << "the form shows at the next frame start";
    run.rt.StepFrames(1);
    EXPECT_EQ(run.rt.sdkScreen(), c.form);
    EXPECT_EQ(run.Choose("ConsentAccept"), c.form != S::None);
    EXPECT_TRUE(run.journal.size() <= 1);
    // With a form up, the answer to the press comes in frame 4; the two frames after it would
    // bring a second answer to light.
    run.rt.StepFrames(3);
    EXPECT_EQ(run.journal, c.dismissed);
    EXPECT_EQ(run.Status(), c.chosen);
    EXPECT_EQ(run.rt.sdkScreen(), S::None);
    EXPECT_EQ(run.rt.world().Find("ConsentAccept"), nullptr) << "the form is gone";
  }
}

TEST(SimulatedConsent, TheFirstRunsChoiceIsKeptForTheNextLaunchOnTheSameStore) {
  for (const char* button : {"ConsentAccept", "ConsentReject"}) {
    SCOPED_TRACE(button);
    testing_support::TempFolder folder;
    const std::string file = folder / "prefs.json";
    {
      // The block ends the first launch, runtime and preferences included, before the second one
      // opens the same file.
      ConsentRun first(ConsentMode::FirstRun, engine::Preferences::OpenFile(file));
      first.consent.Update({}, {});
      first.rt.StepFrames(1);
      first.consent.LoadAndShowConsentFormIfRequired({});
      first.rt.StepFrames(1);
      ASSERT_TRUE(first.Choose(button));
      first.rt.StepFrames(1);  // written at the frame's end
    }
    // Again a first run, so Obtained can only come from the choice kept in the file.
    ConsentRun second(ConsentMode::FirstRun, engine::Preferences::OpenFile(file));
    EXPECT_EQ(second.Status(), "Obtained/Required") << "before any update";
    EXPECT_EQ(second.rt.simulatedConsent().choice(), std::string(button) == "ConsentAccept"
                                                         ? engine::ConsentChoice::Accepted
                                                         : engine::ConsentChoice::Rejected);
    // Asked without an update first. The answer comes in frame 2 with no button pressed, and the
    // extra frame leaves room for a repeated answer to show.
    second.consent.LoadAndShowConsentFormIfRequired(second.Noting("dismissed"));
    second.rt.StepFrames(2);
    EXPECT_EQ(second.journal, (Strings{"2: dismissed"})) << "no form a second time";
  }
}

TEST(SimulatedConsent, ThePrivacyOptionsFormShowsOnlyWhereItIsRequired) {
  struct Case {
    const char* name;
    ConsentMode mode;
    bool chooseFirst;  // a first run where the player has chosen already
    engine::SdkScreen form;
    Strings dismissed;
  };
  using S = engine::SdkScreen;
  const Case cases[] = {
      {"first run, chosen", ConsentMode::FirstRun, true, S::PrivacyForm, {"3: dismissed"}},
      {"first run, not chosen yet", ConsentMode::FirstRun, false, S::None, {"2: dismissed error 3"}},
      {"obtained", ConsentMode::Obtained, false, S::PrivacyForm, {"3: dismissed"}},
      {"not required", ConsentMode::NotRequired, false, S::None, {"2: dismissed error 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto prefs = std::make_unique<engine::Preferences>();
    // Puts the choice straight into the store instead of going through the form. This has to
    // happen before the next line moves prefs into the run.
    if (c.chooseFirst) prefs->SetInt(engine::SimulatedConsent::kChoiceKey, 1);
    ConsentRun run(c.mode, std::move(prefs));
    // No update comes before this request. A refusal is answered in frame 2 with code 3; where the
    // form opens in frame 2, the press below leads to the answer in frame 3.
    run.consent.ShowPrivacyOptionsForm(run.Noting("dismissed"));
    run.rt.StepFrames(1);
    EXPECT_EQ(run.rt.sdkScreen(), c.form);
    if (c.form != S::None) {
      EXPECT_TRUE(run.Choose("ConsentReject"));
    }
    run.rt.StepFrames(2);
    EXPECT_EQ(run.journal, c.dismissed);
    EXPECT_EQ(run.rt.sdkScreen(), S::None);
  }
}

TEST(SimulatedConsent, ASecondFormRequestWhileOneIsUnderWayIsRefused) {
  ConsentRun run(ConsentMode::FirstRun);
  run.consent.Update({}, {});
  run.rt.StepFrames(1);
  run.consent.LoadAndShowConsentFormIfRequired(run.Noting("first"));
  // Made before any frame has put the first form on screen: a request counts as under way as soon
  // as it is made. The refusal still waits for frame 3, and the first request goes on undisturbed.
  run.consent.LoadAndShowConsentFormIfRequired(run.Noting("second"));
  run.rt.StepFrames(1);
  EXPECT_EQ(run.journal, (Strings{"3: second error 3"}));
  EXPECT_TRUE(run.Choose("ConsentAccept"));
  // The button stays in the world until a frame runs, so both presses find it; the journal must
  // still get a single answer for them, in frame 4.
  EXPECT_TRUE(run.Choose("ConsentAccept")) << "pressed twice before it closes";
  run.rt.StepFrames(2);
  EXPECT_EQ(run.journal, (Strings{"3: second error 3", "4: first"}));
}

}  // namespace
