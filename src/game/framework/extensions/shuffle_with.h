#pragma once
// The game's shuffle: every entry leaves its place when there are two or
// more, drawn from the generator handed in.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace zu::tarn::framework::extensions {

template <class T>
void ShuffleWith(std::vector<T>& list, engine::Random& random) {
  for (std::size_t n = list.size(); n >= 2; --n) {
    const std::size_t m = n - 1;
    const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(m)));  // never m itself
    std::swap(list[k], list[m]);
  }
}

}  // namespace zu::tarn::framework::extensions
