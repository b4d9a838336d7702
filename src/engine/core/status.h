#pragma once
// The outcome of reading, writing or parsing: nothing is thrown; a failure
// carries one line in words that says what could not be done and why.
#include <optional>
#include <string>
#include <utility>

namespace engine {

struct Status {
  bool ok = false;
  std::string error;  // empty on success

  static Status Done() { return {true, {}}; }
  static Status Failed(std::string why) { return {false, std::move(why)}; }
};

// A status with the value read on success.
template <class T>
struct Result {
  bool ok = false;
  std::optional<T> value;  // may be empty on success (an empty file has no value)
  std::string error;       // empty on success

  static Result Failed(std::string why) { return {false, std::nullopt, std::move(why)}; }
};

}  // namespace engine
