#pragma once
// A two-dimensional array indexed [column, row], as the board keeps its tiles
// and items. Reading outside it gives an empty value; writing outside it is
// ignored, so a scan that steps past an edge cannot corrupt memory.
#include <vector>

namespace zu::tarn::game {

template <class T>
class BoardArray {
 public:
  BoardArray() = default;
  BoardArray(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }

  // By reference: the board's scans read cells by the thousand, and a copy of
  // a weak handle costs two atomic operations.
  const T& Get(int c, int r) const {
    static const T kEmpty{};
    return Contains(c, r) ? cells_[Index(c, r)] : kEmpty;
  }
  void Set(int c, int r, T value) {
    if (Contains(c, r)) cells_[Index(c, r)] = std::move(value);
  }

 private:
  std::size_t Index(int c, int r) const { return static_cast<std::size_t>(c * rows_ + r); }
  int columns_ = 0, rows_ = 0;
  std::vector<T> cells_;
};

}  // namespace zu::tarn::game
