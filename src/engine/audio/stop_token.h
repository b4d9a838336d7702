#pragma once
// What a clip maker is asked to stop by. Where the standard library has
// threads' stop tokens they are used as they are; a build without them (the
// browser's, which makes clips between frames on its only thread) gets a
// token that nobody can stop: a clip begun there is always finished.
#if __has_include(<stop_token>)
#include <stop_token>
namespace engine {
using StopToken = std::stop_token;
}  // namespace engine
#else
namespace engine {
class StopToken {
 public:
  bool stop_requested() const noexcept { return false; }
  bool stop_possible() const noexcept { return false; }
};
}  // namespace engine
#endif
