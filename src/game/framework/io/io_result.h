#pragma once
// Outcomes of file operations: nothing is thrown; a failure carries one line
// that says what could not be done and why.
#include <optional>
#include <string>

namespace zu::tarn::framework::io {

template <class T>
struct IoResult {
  bool ok = false;
  std::optional<T> value;  // may be empty on success (an empty file has no value)
  std::string error;       // empty on success
};

struct IoStatus {
  bool ok = false;
  std::string error;  // empty on success
};

}  // namespace zu::tarn::framework::io
