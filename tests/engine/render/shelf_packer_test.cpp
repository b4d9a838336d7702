// The packer of the browser build's texture atlas: blocks stay on the page
// and never overlap however they come, similar heights share a shelf, a full
// page says so, and a reset makes all of it free again.
#include "engine/render/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ShelfPacker;

struct Block {
  int x, y, w, h;
};

bool Overlap(const Block& a, const Block& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Places blocks of the given sizes, round and round, until the page is full.
std::vector<Block> Fill(ShelfPacker& packer, const std::vector<Block>& sizes, int most) {
  std::vector<Block> placed;
  for (int i = 0; i < most; ++i) {
    const Block& size = sizes[static_cast<std::size_t>(i) % sizes.size()];
    const auto spot = packer.Place(size.w, size.h);
    if (!spot) break;
    placed.push_back({spot->x, spot->y, size.w, size.h});
  }
  return placed;
}

TEST(ShelfPacker, BlocksStayOnThePageAndNeverOverlap) {
  const struct {
    const char* name;
    std::vector<Block> sizes;
  } cases[] = {
      {"squares", {{0, 0, 30, 30}}},
      {"text lines", {{0, 0, 90, 20}, {0, 0, 35, 21}, {0, 0, 120, 24}}},
      {"mixed tiers", {{0, 0, 34, 34}, {0, 0, 66, 66}, {0, 0, 130, 18}, {0, 0, 10, 10}, {0, 0, 256, 40}}},
      {"as wide as the page", {{0, 0, 256, 7}, {0, 0, 5, 256}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShelfPacker packer(256);
    const std::vector<Block> placed = Fill(packer, c.sizes, 10000);
    ASSERT_FALSE(placed.empty());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Block& a = placed[i];
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 256 && a.y + a.h <= 256) << i;
      for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(a, placed[j])) << i << " and " << j;
    }
  }
}

TEST(ShelfPacker, SimilarHeightsShareAShelfAndAFullPageSaysSo) {
  ShelfPacker packer(100);
  // Four 25-wide blocks fill a shelf; a block a little shorter joins the
  // next shelf, one much shorter opens its own.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(packer.Place(25, 40)->y, 0);
  EXPECT_EQ(packer.Place(25, 40)->y, 40);
  EXPECT_EQ(packer.Place(25, 34)->y, 40);
  EXPECT_EQ(packer.Place(25, 10)->y, 80);
  EXPECT_FALSE(packer.Place(10, 11));  // 90 + 11 rows do not fit in 100
  EXPECT_FALSE(packer.Place(101, 1));
  EXPECT_FALSE(packer.Place(0, 5));
  packer.Reset();
  const auto spot = packer.Place(100, 100);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->x, 0);
  EXPECT_EQ(spot->y, 0);
}

}  // namespace
