// What the simulated ads and consent SDKs draw: nothing until first shown,
// the banner strip across the screen's bottom edge, full-screen ads and
// forms that keep every touch from the game, all kept across scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/touch/touch_test_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_interface.h"
#include "engine/ui/expect_rect.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scene.h"

namespace {

using engine::AdId;
using engine::FullScreenKind;
using engine::Rect;
using engine::SdkScreen;
using engine::Vec2;

// A 1080 x 1920 screen with a board item and a game button (on a canvas of
// a high sort order of its own) both at the centre.
class SdkDrawing : public touch_test::TouchScene {
 protected:
  // Members are initialised in the order of declaration, so the canvas has to stay above the
  // button that is made on it. The high sort order makes the game a serious rival for the SDK
  // screens, which still have to cover it and take its touches.
  engine::GameObject& gameCanvas = ui_test::MakeCanvas(world, "GameCanvas", 500);
  // Spans x 440 to 640 and y 1300 to 1500, so onGameButton hits its middle while centre misses it.
  // The two taps therefore test separate targets.
  engine::Button& gameButton = ui_test::MakeButton(gameCanvas, "GameButton", {440, 1300, 200, 200});
  int gameClicks = 0;
  const Vec2 centre{540, 960};
  const Vec2 onGameButton{540, 1400};

  SdkDrawing() {
    Item("item", {0, 0, 0});
    gameButton.onClick.Add([this] { ++gameClicks; });
    rt.StepFrames(1);
  }

  bool Has(const char* name) { return world.Find(name) != nullptr; }
  // The callback writes into a local variable, so it has to arrive within the second stepped here.
  // If none does, the result is kNoAd. Loading alone shows nothing.
  AdId LoadAd(FullScreenKind kind) {
    AdId ad = engine::kNoAd;
    rt.ads().LoadFullScreen(kind, "unit", [&ad](AdId loaded, std::optional<engine::AdError>) { ad = loaded; });
    rt.StepSeconds(1);
    return ad;
  }
  void ShowAd(FullScreenKind kind) {
    rt.ads().ShowFullScreen(LoadAd(kind));
    rt.StepFrames(1);
  }
  // Update gets a frame to finish before the form is requested, and the form a frame to appear.
  void ShowConsentForm() {
    rt.consent().Update({}, {});
    rt.StepFrames(1);
    rt.consent().LoadAndShowConsentFormIfRequired({});
    rt.StepFrames(1);
  }
  // Whether a tap at the centre and one on the game button reach the game.
  bool TouchesReachTheGame() {
    journal.clear();
    // The click count only grows, so it is compared with its earlier value, while the journal is
    // simply cleared. One tap getting through is enough for true; false means that both were
    // blocked.
    const int clicks = gameClicks;
    Tap(centre);
    Tap(onGameButton);
    return !journal.empty() || gameClicks != clicks;
  }
  // Presses the button directly, without a touch. The object must exist, or Find gives null.
  void Press(const char* name) { world.Find(name)->GetComponent<engine::Button>()->Press(); }
};

TEST_F(SdkDrawing, NothingIsMadeUntilSomethingIsShown) {
  rt.ads().Initialize({});
  rt.consent().Update({}, {});
  LoadAd(FullScreenKind::Interstitial);
  rt.StepSeconds(2);
  // Equality of the two conditions checks both directions: GameCanvas has a canvas, and no other
  // object does.
  for (const engine::GameObject* object : world.Objects())
    EXPECT_EQ(object->GetComponent<engine::Canvas>() == nullptr, object->name() != "GameCanvas") << object->name();
}

TEST_F(SdkDrawing, TheBannerIsALabelledStripAcrossTheScreensBottomEdge) {
  struct Case {
    Vec2 screen;
    Rect strip;
  };
  const Case cases[] = {
      {{1080, 1920}, {0, 1920 - 86, 1080, 86}},
      {{540, 960}, {0, 960 - 50, 540, 50}},
      {{1280, 720}, {0, 720 - 58, 1280, 58}},  // wider than the reference: still the whole width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.x);
    // The size changes within one running runtime, and each pass makes a new banner for it.
    rt.input().SetScreenSize(c.screen);
    const AdId view =
        rt.ads().CreateBannerView("unit", rt.ads().AnchoredAdaptiveBannerSize(), engine::AdPosition::Bottom);
    rt.ads().LoadBanner(view);
    // Gives the load time to finish; the strip is looked up only after that.
    rt.StepSeconds(1);
    engine::GameObject* banner = world.Find("AdBanner");
    ASSERT_NE(banner, nullptr);
    const Rect r = banner->GetComponent<engine::UIRect>()->ScreenRect();
    ui_test::ExpectRect(r, c.strip, 0.5);
    EXPECT_EQ(banner->GetComponentInChildren<engine::Text>()->text, "Test ad");
    rt.ads().DestroyBanner(view);
    // The strip must be gone without another frame being stepped, so the next pass cannot find the
    // old one.
    EXPECT_FALSE(Has("AdBanner"));
  }
}

TEST_F(SdkDrawing, FullScreenAdsAndFormsKeepEveryTouchFromTheGameUntilClosed) {
  struct Case {
    const char* name;
    std::function<void()> show;
    SdkScreen screen;
    const char* close;
  };
  const Case cases[] = {
      {"interstitial", [this] { ShowAd(FullScreenKind::Interstitial); }, SdkScreen::Interstitial, "AdClose"},
      {"rewarded", [this] { ShowAd(FullScreenKind::Rewarded); }, SdkScreen::Rewarded, "AdClose"},
      {"consent form", [this] { ShowConsentForm(); }, SdkScreen::ConsentForm, "ConsentReject"},
      {"privacy form",
       [this] {
         rt.prefs().SetInt(engine::SimulatedConsent::kChoiceKey, 1);  // chosen on an earlier run
         rt.consent().ShowPrivacyOptionsForm({});
         rt.StepFrames(1);
       },
       SdkScreen::PrivacyForm, "ConsentAccept"},
  };
  // Shows that the taps work with nothing on screen; otherwise the checks for blocked touches
  // below could pass for the wrong reason.
  EXPECT_TRUE(TouchesReachTheGame());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    EXPECT_EQ(rt.sdkScreen(), c.screen);
    EXPECT_FALSE(TouchesReachTheGame());
    rt.StepSeconds(5);  // past an ad's countdown
    // Tapped again because the ad has changed by now: its close button is there, but taps
    // elsewhere must still be held back.
    EXPECT_FALSE(TouchesReachTheGame());
    ASSERT_TRUE(Has(c.close));
    Press(c.close);
    rt.StepFrames(1);
    EXPECT_EQ(rt.sdkScreen(), SdkScreen::None);
    // All cases share one runtime, so each screen has to release the touches before the next is
    // shown.
    EXPECT_TRUE(TouchesReachTheGame());
  }
}

TEST_F(SdkDrawing, TheFullScreenAdIsLabelledAndShowsItsCountdownThenTheCloseButton) {
  ShowAd(FullScreenKind::Interstitial);
  auto countdown = [this] {
    engine::GameObject* o = world.Find("Countdown");
    // A missing object reads as "-", so the countdown's removal can be compared like any other
    // text.
    return o ? o->GetComponentInChildren<engine::Text>()->text : std::string("-");
  };
  auto label = [this](const char* name) { return world.Find(name)->GetComponentInChildren<engine::Text>()->text; };
  EXPECT_EQ(label("Title"), "Test ad");
  EXPECT_EQ(label("Kind"), "Interstitial");
  EXPECT_EQ(countdown(), "Close in 5");
  EXPECT_FALSE(Has("AdClose"));
  rt.StepSeconds(1.5);
  // With 1.5 s gone, 3.5 s are left, shown rounded up as 4. Another 3.5 s completes the five
  // seconds, and the close button takes the countdown's place.
  EXPECT_EQ(countdown(), "Close in 4");
  rt.StepSeconds(3.5);
  EXPECT_EQ(countdown(), "-");
  EXPECT_TRUE(Has("AdClose"));
  EXPECT_EQ(label("Kind"), "Interstitial");

  Press("AdClose");
  rt.StepFrames(1);
  ShowAd(FullScreenKind::Rewarded);
  EXPECT_EQ(label("Kind"), "Rewarded");
  EXPECT_EQ(countdown(), "Close in 5");
  // The ad's full five seconds; the label changes to the earned reward at their end, without the
  // ad being closed.
  rt.StepSeconds(5);
  EXPECT_EQ(label("Kind"), "Rewarded: reward earned");
}

TEST_F(SdkDrawing, TheConsentFormDrawsOverAFullScreenAdWhichDrawsOverTheBannerWhicheverCameFirst) {
  ShowAd(FullScreenKind::Interstitial);
  ShowConsentForm();
  // The banner is created last although it has to be drawn first, so creation order cannot produce
  // the expected result.
  const AdId view =
      rt.ads().CreateBannerView("unit", rt.ads().AnchoredAdaptiveBannerSize(), engine::AdPosition::Bottom);
  rt.ads().LoadBanner(view);
  rt.StepSeconds(1);
  ui_test::RecordingPainter painter;
  // Painted into a recorder: calls are kept in drawing order, and what comes later covers what
  // came before.
  engine::DrawInterface(world, painter, rt.input().screenSize());
  std::vector<std::string> texts;
  for (const ui_test::DrawCall& call : painter.calls)
    if (call.kind == "text") texts.push_back(call.text);
  // At least five, so that the first three and the last two texts compared below do not overlap.
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ((std::vector<std::string>(texts.begin(), texts.begin() + 3)),
            (std::vector<std::string>{"Test ad", "Test ad", "Interstitial"}))
      << "the banner's label, then the full-screen ad's";
  EXPECT_EQ((std::vector<std::string>(texts.end() - 2, texts.end())), (std::vector<std::string>{"Accept", "Reject"}));
}

TEST_F(SdkDrawing, WhatIsShownOutlivesASceneLoad) {
  rt.scenes().Register(1, [](engine::World& w) { w.CreateObject("SceneOne"); });
  rt.scenes().Register(2, [](engine::World& w) { w.CreateObject("SceneTwo"); });
  // Scene 1 has to be current before anything is shown, so that the banner and the ad appear in a
  // scene that is then replaced.
  rt.scenes().LoadSceneImmediate(1);
  const AdId view =
      rt.ads().CreateBannerView("unit", rt.ads().AnchoredAdaptiveBannerSize(), engine::AdPosition::Bottom);
  rt.ads().LoadBanner(view);
  // Loading this ad steps a full second, which also lets the banner requested just above arrive.
  ShowAd(FullScreenKind::Rewarded);
  rt.scenes().LoadScene(2);
  rt.StepFrames(2);
  EXPECT_TRUE(Has("SceneTwo"));
  // Proves that the load did clear the old scene; without it, the surviving banner and ad would
  // show nothing.
  EXPECT_FALSE(Has("SceneOne"));
  EXPECT_TRUE(Has("AdBanner"));
  EXPECT_TRUE(Has("AdFullScreen"));
  EXPECT_EQ(rt.sdkScreen(), SdkScreen::Rewarded);
}

}  // namespace
