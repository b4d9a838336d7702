#include "app/options.h"

#include <gtest/gtest.h>

namespace {

using blockfuze::app::ParseOptions;

TEST(Options, ParsesEveryOption) {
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
  ASSERT_EQ(o.prefs.size(), 2u);
  EXPECT_EQ(o.prefs[0], (std::pair<std::string, int>{"Level", 4}));
  EXPECT_EQ(o.prefs[1], (std::pair<std::string, int>{"TotalMoney", -5}));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.width, 600);
  EXPECT_EQ(o.height, 800);
}

TEST(Options, RefusesBadInputWithOneMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},        {"--frames", "x"},     {"--frames", "-1"},        {"--pref", "Level"},
      {"--pref", "=3"},    {"--pref", "Level=x"}, {"--seed", "-3"},          {"--size", "100"},
      {"--size", "10x10"}, {"--bogus"},           {"--screenshot", "a.png"}, {"--memory-prefs", "--prefs", "p.json"},
  };
  for (const auto& args : bad) {
    auto r = ParseOptions(args);
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
