#pragma once
// The outcome of reading, writing or parsing: nothing is thrown; a failure
// carries one line in words that says what could not be done and why, and a
// kind for the few callers that act differently on a missing file, one too
// large or a lock another holds.
#include <optional>
#include <string>
#include <utility>

namespace engine {

struct Status {
  enum class Kind {
    None,        // success
    NotFound,    // no such file (or folder on the way to it)
    TooLarge,    // past the limit the reader was given
    Folder,      // a folder where a file was asked for
    NotRegular,  // a device or a pipe, whose reads may never end
    Busy,        // a lock another holder keeps
    Other,       // anything else: the words tell
  };

  bool ok = false;
  std::string error;  // empty on success
  Kind kind = Kind::None;

  static Status Done() { return {true, {}, Kind::None}; }
  static Status Failed(std::string why, Kind kind = Kind::Other) { return {false, std::move(why), kind}; }

  bool Is(Kind k) const { return !ok && kind == k; }
};

// A status with the value read on success.
template <class T>
struct Result {
  bool ok = false;
  std::optional<T> value;  // may be empty on success (an empty file has no value)
  std::string error;       // empty on success
  Status::Kind kind = Status::Kind::None;

  static Result Done(std::optional<T> value) { return {true, std::move(value), {}, Status::Kind::None}; }
  static Result Failed(std::string why, Status::Kind kind = Status::Kind::Other) {
    return {false, std::nullopt, std::move(why), kind};
  }

  bool Is(Status::Kind k) const { return !ok && kind == k; }
};

}  // namespace engine
