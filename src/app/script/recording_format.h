#pragma once
// Which session recordings this build replays. A recording starts with the
// recorder's header line, and its first launch line starts with its format:
//   # A recorded Blockfuze session. Replay: blockfuze --script THIS_FILE
//   launch --recording-format 2 --seed 3 --size 390x844 ...
// A recording of another format (or of none: those came before the format
// was written down) would play another game from the same input, since what
// a seed feeds changes with the build, so it is refused in one message. A
// script with neither the header nor a format is a hand-written one and
// plays as it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace blockfuze::app::script {

// 2: the visual effects draw from a generator of their own. Recordings made
// before carry no format and count as 1.
inline constexpr int kRecordingFormat = 2;
inline constexpr std::string_view kRecordingFormatOption = "--recording-format";
// The first line of every recording the recorder writes, old or new.
inline constexpr std::string_view kRecordingHeader = "# A recorded Blockfuze session.";

// Takes `--recording-format N` off the start of a launch line's options
// (`firstLaunchLine`: the script's first one, the only place it may stand)
// into `format`. Empty when the options are fine, else why not, naming the
// line.
std::string TakeRecordingFormat(std::vector<std::string>& launchArgs, bool firstLaunchLine, int line,
                                std::optional<int>& format);

// Why the script is not played: `recorded` when its first line is the
// recorder's header, `format` what its first launch line names. Empty when it
// plays: a hand-written script, or a recording of this build's format.
std::string WhyNotReplay(bool recorded, std::optional<int> format);

}  // namespace blockfuze::app::script
