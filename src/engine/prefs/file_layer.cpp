/*
 * Translates failures in two steps: SystemFailure sorts an error code into a kind while keeping
 * the system's words, and ReadErrorWords later turns that kind into a phrase for the player.
 */
#include "engine/prefs/file_layer.h"

#include <cctype>

namespace engine {
namespace {

// "4 MiB (4194304 bytes)", or the bytes alone when they are no whole MiB.
std::string SizeWords(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const std::string exact = std::to_string(bytes) + " bytes";
  // A limit of 1000 gives "1000 bytes", while zero divides evenly and gives "0 MiB (0 bytes)".
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB (" + exact + ")" : exact;
}

}  // namespace

Status SystemFailure(const std::error_code& error) {
  const auto kind = [&] {
    // Comparing with std::errc matches by meaning, so raw errno values and codes from
    // make_error_code land in the same kind.
    if (error == std::errc::no_such_file_or_directory) return Status::Kind::NotFound;
    if (error == std::errc::file_too_large) return Status::Kind::TooLarge;
    if (error == std::errc::is_a_directory) return Status::Kind::Folder;
    if (error == std::errc::resource_unavailable_try_again) return Status::Kind::Busy;
    return Status::Kind::Other;
  };
  return Status::Failed(error.message(), kind());
}

std::string ReadErrorWords(const Status& refusal, std::size_t maxBytes) {
  switch (refusal.kind) {
    case Status::Kind::NotFound:
      return "there is no such file";
    case Status::Kind::Folder:
      return "it is a folder, not a file";
    case Status::Kind::NotRegular:
      return "it is a device or a pipe, not a regular file";
    case Status::Kind::TooLarge:
      return "it is larger than " + SizeWords(maxBytes) + ", the most it may hold";
    case Status::Kind::None:
    case Status::Kind::Busy:
    case Status::Kind::Other:
      break;
  }
  // The system's words ("Permission denied") inside a sentence.
  std::string words = refusal.error;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // non-ASCII byte may be. Empty words stay empty.
  if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

}  // namespace engine
