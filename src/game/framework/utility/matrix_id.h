#pragma once
// A (row, column) pair that names a cell of a matrix.
#include <string>

#include "engine/core/json.h"

namespace zu::tarn::framework::utility {

class MatrixId {
 public:
  MatrixId() = default;
  MatrixId(int rowId, int colId) : rowId_(rowId), colId_(colId) {}

  int RowId() const { return rowId_; }
  void SetRowId(int value) { rowId_ = value; }
  int ColId() const { return colId_; }
  void SetColId(int value) { colId_ = value; }

  // Sums and products wrap around on overflow instead of being undefined.
  MatrixId operator+(const MatrixId& o) const { return {Wrap(1LL * rowId_ + o.rowId_), Wrap(1LL * colId_ + o.colId_)}; }
  MatrixId operator*(int factor) const { return {Wrap(1LL * rowId_ * factor), Wrap(1LL * colId_ * factor)}; }
  bool operator==(const MatrixId& o) const { return rowId_ == o.rowId_ && colId_ == o.colId_; }
  bool operator!=(const MatrixId& o) const { return !(*this == o); }

  std::string ToString() const;  // "[1,2]"

 private:
  static int Wrap(long long v) { return static_cast<int>(static_cast<unsigned>(v)); }

  int rowId_ = 0;
  int colId_ = 0;
};

// As {"RowId": 1, "ColId": 2}; a missing member reads 0.
engine::Json ToJson(const MatrixId& id);
void FromJson(const engine::Json& j, MatrixId& id);

}  // namespace zu::tarn::framework::utility
