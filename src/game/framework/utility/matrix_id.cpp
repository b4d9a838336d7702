#include "game/framework/utility/matrix_id.h"

namespace zu::tarn::framework::utility {

std::string MatrixId::ToString() const {
  // Built by appending: GCC 12 warns falsely on "[" + std::to_string(...) at -O3.
  std::string s = "[";
  s += std::to_string(rowId_);
  s += ',';
  s += std::to_string(colId_);
  s += ']';
  return s;
}

engine::Json ToJson(const MatrixId& id) {
  return engine::Json::MakeObject({{"RowId", id.RowId()}, {"ColId", id.ColId()}});
}

void FromJson(const engine::Json& j, MatrixId& id) { id = MatrixId(j.Value("RowId", 0), j.Value("ColId", 0)); }

}  // namespace zu::tarn::framework::utility
