#pragma once
// The platform's web request facility, synchronous: the caller gets the whole
// resource, or the failure, before it goes on. Only file:// URLs are served
// (the app's data folder on phones is reached through one); the game has no
// network access, so every other scheme fails with a clear message.
#include <string>

#include "engine/core/status.h"

namespace engine {

// The whole resource, unchanged, or why it could not be had.
using WebResponse = Result<std::string>;

class WebRequest {
 public:
  // "file:///abs/path" or "file://localhost/abs/path"; the path is
  // percent-decoded and ends at a '?' or '#'.
  static WebResponse Get(const std::string& url);
};

}  // namespace engine
