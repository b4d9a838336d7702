/*
 * Loads JSON assets by bare name from a temporary folder and checks the value, the error and the
 * log of each load. The fixture ties the three together: tests write files into its folder, its
 * resources read them, and its log capture collects what they report. A name is looked up as a
 * file with ".json" added, and its outcome is kept, good or bad, so later requests neither read
 * again nor log again. Typed loads go through FromJson for the record type.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/log_capture.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::WriteText;

struct Shape {
  int Count = 0;
  std::vector<int> Cells;
};
// Found by the typed load through its argument types. Both fields are required to be of the right
// type; keys it does not ask for, such as "Extra" below, are ignored.
void FromJson(const engine::Json& j, Shape& s) {
  s.Count = j.At("Count").Get<int>();
  s.Cells = j.At("Cells").Get<std::vector<int>>();
}

class ResourcesByName : public ::testing::Test {
 protected:
  TempFolder folder;
  LogCapture log;
  // Declared after the folder because members are built in order and this one needs the folder's
  // path.
  engine::Resources resources{folder.path().string()};

  void ExpectOneLineNaming(const std::string& file) {
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
  }
};

TEST_F(ResourcesByName, MissingOrInvalidAssetsGiveNothingAndOneLineNamingTheFile) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file
  };
  const Case cases[] = {{"Missing", std::nullopt}, {"Broken", "{\"Count\": "}, {"Empty", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture is shared by the cases, so the lines of the previous case must go before this
    // one is counted.
    log.Clear();
    const std::string file = folder / (std::string(c.name) + ".json");
    if (c.text) WriteText(file, *c.text);

    const auto read = resources.LoadJson(c.name);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty()) << "a refusal says why";
    EXPECT_EQ(resources.ProblemOf(c.name), read.error);
    // The second request is refused as well but must add no line, which the count of one below
    // checks.
    EXPECT_FALSE(resources.LoadJson(c.name).ok) << "asked again";
    ExpectOneLineNaming(file);
  }
}

TEST_F(ResourcesByName, AnAssetIsReadOnceAndKeptUnderItsName) {
  WriteText(folder / "WrapperColor.json", R"({"Colors": [1, 2, 3]})");
  const auto first = resources.LoadJson("WrapperColor");
  ASSERT_TRUE(first.ok && first.value);
  EXPECT_EQ((*first.value)["Colors"], engine::Json::MakeArray({1, 2, 3}));

  WriteText(folder / "WrapperColor.json", R"({"Colors": []})");
  // The file now has an empty list, so an equal value can only be the one kept from the first
  // load.
  EXPECT_EQ(resources.LoadJson("WrapperColor").value, first.value);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesByName, TypedLoadReadsTheRecordOrRefusesOneThatDoesNotFit) {
  WriteText(folder / "Good.json", R"({"Count": 2, "Cells": [0, 1], "Extra": true})");
  WriteText(folder / "Bad.json", R"({"Count": "two", "Cells": [0, 1]})");

  const auto good = resources.Load<Shape>("Good");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Count, 2);
  EXPECT_EQ(good->Cells, (std::vector<int>{0, 1}));
  EXPECT_TRUE(log.lines().empty());

  EXPECT_FALSE(resources.Load<Shape>("Bad"));
  ExpectOneLineNaming(folder / "Bad.json");
  EXPECT_FALSE(resources.Load<Shape>("Absent"));
}

TEST(ResourcesPaths, OtherAssetFilesAreFoundUnderTheAssetsFolder) {
  EXPECT_EQ(engine::Resources("/game/assets").PathOf("fonts/DejaVuSans.ttf"), "/game/assets/fonts/DejaVuSans.ttf");
  EXPECT_EQ(engine::Resources("/game/assets/").PathOf("sounds/Match.wav"), "/game/assets/sounds/Match.wav");
}

}  // namespace
