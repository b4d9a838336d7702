/*
 * Feeds argument lists to ParseOptions and checks what it returns, an error text and the filled
 * options, without starting the game. An empty error means the list was accepted, so the table
 * tests assert that before they compare options. Cases that pass few arguments still compare the
 * other fields of their group, which pins the defaults too. The refusal tests look for parts of a
 * message, so the wording around those parts can change.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using blockfuze::app::ParseOptions;

TEST(Options, ParsesEveryOption) {
  // --pref appears twice because it accumulates: both entries must survive, in the order given.
  auto r = ParseOptions({"--headless", "--frames", "30", "--screenshot", "out.png", "--data", "d", "--assets", "a",
                         "--prefs", "p.json", "--pref", "Level=4", "--pref", "TotalMoney=-5", "--seed", "42", "--size",
                         "600x800"});
  ASSERT_EQ(r.error, "");
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.dataFolder, "d");
  EXPECT_EQ(o.assetsFolder, "a");
  EXPECT_EQ(o.prefsFile, "p.json");
  // Asserted, not just expected: indexing prefs[0] and prefs[1] in a shorter list would be
  // undefined behaviour.
  ASSERT_EQ(o.prefs.size(), 2u);
  EXPECT_EQ(o.prefs[0], (std::pair<std::string, int>{"Level", 4}));
  // A minus sign is valid in a preference value, while the refusal test below expects --frames -1
  // and --seed -3 to fail.
  EXPECT_EQ(o.prefs[1], (std::pair<std::string, int>{"TotalMoney", -5}));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.width, 600);
  EXPECT_EQ(o.height, 800);
  EXPECT_FALSE(o.verbose);
  EXPECT_TRUE(ParseOptions({"--headless", "--verbose"}).options.verbose);
  EXPECT_FALSE(o.version);
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
  EXPECT_NE(blockfuze::app::UsageText().find("--version"), std::string::npos);
}

TEST(Options, SocialStartAndVibration) {
  struct Case {
    std::vector<std::string> args;
    engine::SocialStart start;
    double delay;
    // nullopt means the option was not given, which stays distinct from an explicit no (false).
    std::optional<bool> vibration;
  };
  // 0.3 is the default delay: already and fail leave it untouched, and delay=0 is a legal value,
  // not a request for the default.
  const Case cases[] = {
      {{}, engine::SocialStart::Delay, 0.3, std::nullopt},
      {{"--social", "already"}, engine::SocialStart::Already, 0.3, std::nullopt},
      {{"--social", "delay=2.5"}, engine::SocialStart::Delay, 2.5, std::nullopt},
      {{"--social", "delay=0"}, engine::SocialStart::Delay, 0, std::nullopt},
      {{"--vibration", "yes"}, engine::SocialStart::Delay, 0.3, true},
      {{"--vibration", "no"}, engine::SocialStart::Delay, 0.3, false},
      {{"--social", "fail", "--vibration", "no"}, engine::SocialStart::Fail, 0.3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.social.start, c.start);
    EXPECT_DOUBLE_EQ(r.options.social.delaySeconds, c.delay);
    EXPECT_EQ(r.options.vibration, c.vibration);
  }
}

TEST(Options, SimulatedAdsAndConsent) {
  struct Case {
    std::vector<std::string> args;
    engine::AdsSimulation ads;
    engine::ConsentMode consent;
  };
  using engine::AdsInit;
  using engine::ConsentMode;
  // Fields a case leaves out take AdsSimulation's own defaults, so latency=2.5 also checks that
  // fill did not move. A repeated key takes its last value: load=fail,load=ok ends back at the
  // default.
  const Case cases[] = {
      {{}, {}, ConsentMode::FirstRun},
      {{"--ads", "latency=2.5"}, {.latencySeconds = 2.5}, ConsentMode::FirstRun},
      {{"--ads", "latency=0,fill=0.25"}, {.latencySeconds = 0, .fill = 0.25}, ConsentMode::FirstRun},
      {{"--ads", "fill=0"}, {.fill = 0}, ConsentMode::FirstRun},
      {{"--ads", "init=nostatus"}, {.init = AdsInit::NoStatus}, ConsentMode::FirstRun},
      {{"--ads", "init=ok,load=fail,show=fail"}, {.loadsFail = true, .showsFail = true}, ConsentMode::FirstRun},
      {{"--ads", "load=fail,load=ok"}, {}, ConsentMode::FirstRun},
      {{"--consent", "first-run"}, {}, ConsentMode::FirstRun},
      {{"--consent", "not-required"}, {}, ConsentMode::NotRequired},
      {{"--consent", "obtained"}, {}, ConsentMode::Obtained},
      {{"--consent", "update-error"}, {}, ConsentMode::UpdateError},
      {{"--consent", "form-error", "--ads", "show=ok"}, {}, ConsentMode::FormError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "");
    const engine::AdsSimulation& ads = r.options.ads;
    EXPECT_DOUBLE_EQ(ads.latencySeconds, c.ads.latencySeconds);
    EXPECT_DOUBLE_EQ(ads.fill, c.ads.fill);
    EXPECT_EQ(ads.init, c.ads.init);
    EXPECT_EQ(ads.loadsFail, c.ads.loadsFail);
    EXPECT_EQ(ads.showsFail, c.ads.showsFail);
    EXPECT_EQ(r.options.consent.mode, c.consent);
  }
  // The table compares with default-built structs, which would silently follow a changed default;
  // this literal pins it.
  EXPECT_DOUBLE_EQ(engine::AdsSimulation{}.latencySeconds, 0.8);
}

TEST(Options, AudioCaptureIsForHeadlessGameSessions) {
  auto r = ParseOptions({"--headless", "--capture-audio", "play.wav"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.captureAudio, "play.wav");
  // --script is enough on its own, without --headless beside it.
  EXPECT_EQ(ParseOptions({"--script", "s.txt", "--capture-audio", "play.wav"}).error, "");
  EXPECT_NE(ParseOptions({"--capture-audio", "play.wav"}).error.find("needs --headless or --script"),
            std::string::npos);
  EXPECT_NE(ParseOptions({"--headless", "--capture-audio"}).error.find("needs a file name"), std::string::npos);
  EXPECT_NE(ParseOptions({"--bot", "3", "--capture-audio", "x.wav"}).error.find("not --bot"), std::string::npos);
}

TEST(Options, RefusesBadInputWithOneMessage) {
  // Some rows hold readable values and fail for another reason: 10x10 has the right form but is
  // not an accepted size, a screenshot is accepted above beside --headless and --frames, and
  // --memory-prefs clashes with --prefs.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},        {"--frames", "x"},         {"--frames", "-1"},
      {"--pref", "Level"}, {"--pref", "=3"},          {"--pref", "Level=x"},
      {"--seed", "-3"},    {"--size", "100"},         {"--size", "10x10"},
      {"--bogus"},         {"--screenshot", "a.png"}, {"--memory-prefs", "--prefs", "p.json"},
      {"--social"},        {"--vibration"},           {"--ads"},
      {"--consent"},
  };
  for (const auto& args : bad) {
    auto r = ParseOptions(args);
    // args[0] labels the failure, so a row needs at least one argument.
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
  // Values match by case and in full: YES, 1s and a trailing comma are refused. inf and nan are
  // numbers to the usual text conversions, so they need a refusal of their own.
  const std::pair<const char*, std::vector<std::string>> badValues[] = {
      {"--social",
       {"soon", "delay", "delay=", "delay=-1", "delay=x", "delay=inf", "delay=nan", "delay=4000", "delay=1s"}},
      {"--vibration", {"maybe", "1", "YES"}},
      {"--ads",
       {"", "latency", "latency=", "latency=-1", "latency=4000", "latency=nan", "fill=1.5", "fill=-0.1", "fill=x",
        "init=fail", "load=maybe", "show=", "speed=1", "latency=1,", ",fill=1", "latency=1;fill=1"}},
      {"--consent", {"", "firstrun", "obtained,", "required", "OBTAINED"}},
  };
  for (const auto& [option, values] : badValues) {
    for (const std::string& value : values) {
      auto r = ParseOptions({option, value});
      // The message has to name the option and quote the whole value, so one bad item in a list
      // such as latency=1;fill=1 still shows everything that was typed.
      EXPECT_NE(r.error.find(option + std::string(" needs")), std::string::npos) << option << " " << value;
      EXPECT_NE(r.error.find("'" + value + "'"), std::string::npos) << r.error;
    }
  }
}

}  // namespace
