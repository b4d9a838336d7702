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

void to_json(nlohmann::ordered_json& j, const MatrixId& id) {
  j = nlohmann::ordered_json{{"RowId", id.RowId()}, {"ColId", id.ColId()}};
}

void from_json(const nlohmann::json& j, MatrixId& id) { id = MatrixId(j.value("RowId", 0), j.value("ColId", 0)); }

}  // namespace zu::tarn::framework::utility
