#pragma once
// List operations on std::vector: random shuffles, a shuffle that keeps a
// prefix in place, a seeded random pick and a reversed pairing of a
// dictionary's keys and values.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/framework/extensions/cyclic_shuffle.h"

namespace zu::tarn::framework::extensions {

struct ListExtensions {
  // A random cyclic permutation (Sattolo) drawn from `random` (the game's
  // generator, or the board rules' own): every entry leaves its place when
  // there are two or more.
  template <class T>
  static void ShuffleWith(std::vector<T>& list, engine::Random& random) {
    CyclicShuffle(list, random);
  }

  // A uniform shuffle from a generator seeded with `seed`: equal seeds give
  // equal orders, and an entry may stay where it was.
  template <class T>
  static void Shuffle(std::vector<T>& list, int seed) {
    engine::Random random = SeededRandom(seed);
    for (std::size_t n = list.size(); n >= 2;) {
      const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
      --n;
      std::swap(list[n], list[k]);
    }
  }

  // The first `restrictionIndex` entries stay; the rest is shuffled (Sattolo)
  // with draws from `random`.
  template <class T>
  static void ShuffleRestrictedWith(std::vector<T>& list, int restrictionIndex, engine::Random& random) {
    ShuffleTail(list, restrictionIndex, [&random](std::vector<T>& tail) { ShuffleWith(tail, random); });
  }
  template <class T>
  static void ShuffleRestricted(std::vector<T>& list, int restrictionIndex, int seed) {
    ShuffleTail(list, restrictionIndex, [seed](std::vector<T>& tail) { Shuffle(tail, seed); });
  }

  // The entry at the seeded generator's first draw in [0, count); nothing
  // (with a warning) for an empty list.
  template <class T>
  static std::optional<T> GetRandomItem(const std::vector<T>& list, int seed) {
    if (list.empty()) {
      engine::Log::Warning("GetRandomItem: the list is empty");
      return std::nullopt;
    }
    engine::Random random = SeededRandom(seed);
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
  }

  // On a dictionary given as its entries in enumeration order: key i is paired
  // with value n - 1 - i. {1:a, 2:b, 3:c} gives {1:c, 2:b, 3:a}.
  template <class K, class V>
  static std::vector<std::pair<K, V>> DictReverse(const std::vector<std::pair<K, V>>& dict) {
    std::vector<std::pair<K, V>> reversed;
    reversed.reserve(dict.size());
    for (std::size_t i = 0; i < dict.size(); ++i)
      reversed.emplace_back(dict[i].first, dict[dict.size() - 1 - i].second);
    return reversed;
  }

 private:
  static engine::Random SeededRandom(int seed) {
    return engine::Random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
  }

  template <class T, class ShuffleFn>
  static void ShuffleTail(std::vector<T>& list, int restrictionIndex, ShuffleFn shuffle) {
    if (restrictionIndex < 0) {
      engine::Log::Warning("ShuffleRestricted: restrictionIndex " + std::to_string(restrictionIndex) +
                           " is negative; the list is left as it is");
      return;
    }
    const auto keep = static_cast<std::size_t>(restrictionIndex);
    if (keep >= list.size()) return;
    std::vector<T> tail(std::make_move_iterator(list.begin() + static_cast<std::ptrdiff_t>(keep)),
                        std::make_move_iterator(list.end()));
    shuffle(tail);
    std::move(tail.begin(), tail.end(), list.begin() + static_cast<std::ptrdiff_t>(keep));
  }
};

}  // namespace zu::tarn::framework::extensions
