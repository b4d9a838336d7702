/*
 * Checks the list helpers: shuffles fed by a generator passed in, shuffles fed by a seed, shuffles
 * that spare a prefix, a seeded pick and the reversal of a dictionary's values. The tests look at
 * the properties of the results and also rebuild the expected order with a second engine::Random,
 * which pins down the number and the ranges of the draws. The two shuffle forms differ on purpose
 * in these checks: ShuffleWith moves every entry of a list of two or more, while the seeded
 * Shuffle may leave entries where they are.
 */
#include "game/framework/extensions/list_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"

namespace {

using zu::tarn::framework::extensions::ListExtensions;
using List = std::vector<std::string>;

constexpr int kDraws = 2000;

engine::RuntimeOptions Seeded(std::uint64_t seed) {
  engine::RuntimeOptions options;
  options.seed = seed;
  return options;
}

class ListExtensionsTest : public ::testing::Test {
 protected:
  // The fixed seed makes the counts below repeat from run to run, so their thresholds cannot fail
  // by chance.
  engine::Runtime rt{Seeded(12345), nullptr, nullptr};
};

// Each step swaps entry m with one strictly before it. For two entries the only choice is index 0.
// For a, b, c the first draw is 0 or 1: 0 gives c, b, a and then b, c, a; 1 gives a, c, b and then
// c, a, b.
TEST_F(ListExtensionsTest, ShuffleOfTwoAlwaysSwapsAndOfThreeGivesOnlyTheCycles) {
  for (int i = 0; i < kDraws; ++i) {
    List two{"a", "b"};
    ListExtensions::ShuffleWith(two, rt.random());
    ASSERT_EQ(two, (List{"b", "a"}));
  }
  std::map<List, int> seen;
  for (int i = 0; i < kDraws; ++i) {
    List three{"a", "b", "c"};
    ListExtensions::ShuffleWith(three, rt.random());
    ++seen[three];
  }
  ASSERT_EQ(seen.size(), 2u);
  // About 1000 of the 2000 draws are expected for each cycle, so a bound of 666 leaves ample room.
  EXPECT_GT(seen[(List{"b", "c", "a"})], kDraws / 3);
  EXPECT_GT(seen[(List{"c", "a", "b"})], kDraws / 3);
}

TEST_F(ListExtensionsTest, ShuffleMovesEveryEntryAndKeepsThemAll) {
  const std::vector<int> original{0, 1, 2, 3, 4, 5, 6};
  std::set<std::vector<int>> orders;
  for (int i = 0; i < kDraws; ++i) {
    auto list = original;
    ListExtensions::ShuffleWith(list, rt.random());
    ASSERT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
    for (std::size_t k = 0; k < list.size(); ++k) ASSERT_NE(list[k], original[k]) << "entry " << k << " stayed";
    orders.insert(list);
  }
  // With 2000 draws over 720 equally likely orders, about 675 different ones are expected.
  EXPECT_GT(orders.size(), 500u);  // 720 cyclic orders of seven exist
  std::vector<int> none, one{9};
  ListExtensions::ShuffleWith(none, rt.random());
  ListExtensions::ShuffleWith(one, rt.random());
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{9});
}

// Replays depend on the draws: one Range(0, m) of the global generator per
// step, m = n - 1 down to 1; the seeded form draws Range(0, n) from its own.
TEST(ListExtensions, ShufflesDrawExactlyTheDocumentedRanges) {
  engine::Runtime rt{Seeded(7), nullptr, nullptr};
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtensions::ShuffleWith(list, rt.random());
  // Must have the runtime's seed, and nothing may draw from rt before the shuffle, or the two
  // sequences part.
  engine::Random twin(7);
  std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8};
  // Stopping at 1 also keeps the unsigned m from wrapping below zero.
  for (std::size_t m = expected.size() - 1; m >= 1; --m)
    std::swap(expected[twin.Range(0, static_cast<int>(m))], expected[m]);
  EXPECT_EQ(list, expected);
  // Equal next values show that the shuffle took as many draws as the loop above, not just that it
  // reached the same order.
  EXPECT_EQ(rt.random().NextU64(), twin.NextU64());

  std::vector<int> seeded{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtensions::Shuffle(seeded, -5);
  // A negative seed is sign-extended to 64 bits before it becomes unsigned, so -5 turns into 2^64
  // - 5; widening it as an unsigned 32-bit value would give another sequence.
  engine::Random own(static_cast<std::uint64_t>(std::int64_t{-5}));
  expected = {1, 2, 3, 4, 5, 6, 7, 8};
  for (std::size_t n = expected.size(); n >= 2;) {
    // Drawn before n is lowered, so the entry's own index is in range: with n = 2, k = 1 swaps
    // entry 1 with itself and it stays.
    const int k = own.Range(0, static_cast<int>(n));
    --n;
    std::swap(expected[n], expected[k]);
  }
  EXPECT_EQ(seeded, expected);
}

TEST_F(ListExtensionsTest, SeededShuffleRepeatsAndMayKeepEntriesInPlace) {
  const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  auto a = original, b = original;
  ListExtensions::Shuffle(a, 42);
  ListExtensions::Shuffle(b, 42);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));

  int kept = 0, swapped = 0;
  for (int seed = 0; seed < 200; ++seed) {
    List two{"a", "b"};
    ListExtensions::Shuffle(two, seed);
    (two == List{"a", "b"} ? kept : swapped)++;
  }
  // About 100 of the 200 seeds should fall on each side.
  EXPECT_GT(kept, 50);
  EXPECT_GT(swapped, 50);
}

TEST_F(ListExtensionsTest, SeededShuffleLeavesTheGlobalGeneratorAlone) {
  engine::Runtime twin{Seeded(12345), nullptr, nullptr};
  std::vector<int> list{1, 2, 3, 4, 5};
  ListExtensions::Shuffle(list, 3);
  ListExtensions::ShuffleRestricted(list, 1, 3);
  ListExtensions::GetRandomItem(list, 3);
  // A single draw from either runtime's generator by the calls above would make these values
  // differ.
  EXPECT_EQ(rt.random().NextU64(), twin.random().NextU64());
}

TEST_F(ListExtensionsTest, ShuffleRestrictedKeepsThePrefix) {
  const std::vector<int> original{10, 11, 12, 13, 14, 15};
  for (int i = 0; i < 200; ++i) {
    auto list = original;
    ListExtensions::ShuffleRestrictedWith(list, 2, rt.random());
    ASSERT_EQ(list[0], 10);
    ASSERT_EQ(list[1], 11);
    for (std::size_t k = 2; k < list.size(); ++k) ASSERT_NE(list[k], original[k]);  // the tail is a cycle
    ASSERT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
  }
  auto seeded = original;
  // The arguments are the list, the restriction and then the seed. The tail must come out as if it
  // were a list of its own shuffled with that seed.
  ListExtensions::ShuffleRestricted(seeded, 3, 99);
  std::vector<int> tail{13, 14, 15};
  ListExtensions::Shuffle(tail, 99);
  EXPECT_EQ(seeded, (std::vector<int>{10, 11, 12, tail[0], tail[1], tail[2]}));
}

TEST_F(ListExtensionsTest, ShuffleRestrictedAtOrPastTheCountChangesNothing) {
  const std::vector<int> original{1, 2, 3, 4};
  for (const int restriction : {4, 5, 100}) {
    auto list = original;
    ListExtensions::ShuffleRestrictedWith(list, restriction, rt.random());
    EXPECT_EQ(list, original) << restriction;
    ListExtensions::ShuffleRestricted(list, restriction, 7);
    EXPECT_EQ(list, original) << restriction;
  }
  testing_support::LogCapture log;
  auto list = original;
  // A negative restriction is refused with one message and leaves the list untouched.
  ListExtensions::ShuffleRestrictedWith(list, -1, rt.random());
  EXPECT_EQ(list, original);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ListExtensionsTest, GetRandomItemIsTheSeededGeneratorsFirstDraw) {
  const List list{"a", "b", "c", "d", "e"};
  // Starts below zero so that the widening of negative seeds is covered as well.
  for (int seed = -3; seed < 20; ++seed) {
    engine::Random random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    EXPECT_EQ(ListExtensions::GetRandomItem(list, seed), list[random.Range(0, 5)]) << seed;
  }
  testing_support::LogCapture log;
  EXPECT_EQ(ListExtensions::GetRandomItem(List{}, 1), std::nullopt);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ListExtensions, DictReversePairsKeysWithValuesInReverse) {
  // A vector of pairs keeps a fixed order, which gives "reverse" a meaning: the keys stay put and
  // the values run backwards, so the middle pair of three is unchanged.
  const std::vector<std::pair<int, std::string>> dict{{1, "a"}, {2, "b"}, {3, "c"}};
  EXPECT_EQ(ListExtensions::DictReverse(dict),
            (std::vector<std::pair<int, std::string>>{{1, "c"}, {2, "b"}, {3, "a"}}));
  const std::vector<std::pair<std::string, int>> two{{"x", 1}, {"y", 2}};
  EXPECT_EQ(ListExtensions::DictReverse(two), (std::vector<std::pair<std::string, int>>{{"x", 2}, {"y", 1}}));
  EXPECT_TRUE(ListExtensions::DictReverse(std::vector<std::pair<int, int>>{}).empty());
}

}  // namespace
