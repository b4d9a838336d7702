#pragma once
// Where a script's lines come from, read within bounds: a file of at most
// kMaxScriptBytes (a regular file only: a folder plays nothing, a device or a
// pipe may never end; standard input, "-", stays open to another program),
// and lines of at most kMaxLineBytes, so a line never grows past the limit
// while it is read.
#include <cstddef>
#include <istream>
#include <string>

#include "engine/core/status.h"

namespace blockfuze::app::script {

// Far past any session a player records (an hour of play writes a few
// megabytes), small enough to hold in memory.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// The script file's whole text when it can be played; else why not, in one
// line that names the file.
engine::Result<std::string> ReadScriptFile(const std::string& path);

// True for a file the option may not name (a folder, a device or a pipe, one
// past the limit: status 2), false for one that cannot be read (status 1).
bool RefusedScript(const engine::Result<std::string>& read);

enum class LineRead { Line, End, TooLong };

// The next line of `in` without its newline. TooLong when more than
// kMaxLineBytes come before the newline: `text` holds the first of them and
// the rest stays unread.
LineRead ReadBoundedLine(std::istream& in, std::string& text);

}  // namespace blockfuze::app::script
