/*
 * Reads the format number off a script's first launch line and decides from it whether the script
 * may be replayed. TakeRecordingFormat fills `format`, which WhyNotReplay then weighs together
 * with the presence of the recorder's header.
 */
#include "app/script/recording_format.h"

#include <algorithm>
#include <charconv>

#include "app/script/script_command.h"

namespace blockfuze::app::script {
namespace {

std::string Option() { return std::string(kRecordingFormatOption); }

}  // namespace

std::string TakeRecordingFormat(std::vector<std::string>& launchArgs, bool firstLaunchLine, int line,
                                std::optional<int>& format) {
  const std::string where = "line " + std::to_string(line) + ": ";
  const auto at = std::find(launchArgs.begin(), launchArgs.end(), kRecordingFormatOption);
  if (at == launchArgs.end()) return {};
  if (!firstLaunchLine || at != launchArgs.begin())
    return where + Option() + " comes first on the script's first launch line";
  int value = 0;
  const std::string* text = launchArgs.size() >= 2 ? &launchArgs[1] : nullptr;
  const char* end = text ? text->data() + text->size() : nullptr;
  // An empty text or a number too large for int leaves `value` at 0, so the test for less than 1
  // refuses both; "2x" fails because reading stops before the end.
  if (!text || std::from_chars(text->data(), end, value).ptr != end || value < 1)
    return where + "expected '" + Option() + " N' (N a whole number from 1), got '" +
           Quote(Option() + (text ? " " + *text : "")) + "'";
  format = value;
  // The option and its number both go, leaving only the options that follow them.
  launchArgs.erase(launchArgs.begin(), launchArgs.begin() + 2);
  return {};
}

std::string WhyNotReplay(bool recorded, std::optional<int> format) {
  // A named format decides alone, header or not; without one, only a script lacking the header
  // plays.
  if (format ? *format == kRecordingFormat : !recorded) return {};
  const std::string has =
      format ? "format " + std::to_string(*format) : "format 1 (its launch line names no " + Option() + ")";
  return "is a recording of " + has + ", and this build replays recordings of format " +
         std::to_string(kRecordingFormat) + " only: it would not play the recorded game; record the session again";
}

}  // namespace blockfuze::app::script
