#pragma once
// A random cyclic permutation (Sattolo) drawn from the generator it is
// handed: every entry leaves its place when there are two or more. The
// board's rules shuffle so, without a runtime.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace zu::tarn::framework::extensions {

template <class T>
void CyclicShuffle(std::vector<T>& list, engine::Random& random) {
  for (std::size_t n = list.size(); n >= 2; --n) {
    const std::size_t m = n - 1;
    const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(m)));  // never m itself
    std::swap(list[k], list[m]);
  }
}

}  // namespace zu::tarn::framework::extensions
