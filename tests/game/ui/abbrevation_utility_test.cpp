// The coin display's abbreviation: the whole part is never rounded up, the
// decimal rounds halves to even, and the point is a point.
#include "game/ui/abbrevation_utility.h"

#include <gtest/gtest.h>

namespace {

using zu::tarn::game::AbbrevationUtility;

TEST(AbbreviateNumber, MatchesTheDisplayTable) {
  const struct {
    float number;
    const char* text;
  } cases[] = {
      {0, "0"},       {999, "999"},     {1000, "1.0K"},     {1050, "1.0K"},    {1150, "1.2K"},       {1250, "1.2K"},
      {1960, "1.9K"}, {12345, "12.3K"}, {999999, "999.9K"}, {1550000, "1.6M"}, {2000000000, "2.0B"}, {1000000, "1.0M"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.number), c.text) << c.number;
}

}  // namespace
