#pragma once
// Where a session's output files may go: never over a file the session reads
// from or keeps (the script being played, the preference file), whatever the
// path's spelling or a link in it, so that `--script X --record X` cannot
// empty the script it is about to read.
#include <string>

namespace blockfuze::app::record {

// Whether `a` and `b` name one file: the same device and inode when both
// exist, else the same path once made absolute and its links resolved.
// "-" as `b` is standard input.
bool SameFile(const std::string& a, const std::string& b);

// Why the output `option` (e.g. "--record") may not write `path`; empty when
// it may. `script` and `prefsFile` may be empty (none given).
std::string WhyNotWriteTo(const std::string& option, const std::string& path, const std::string& script,
                          const std::string& prefsFile);

}  // namespace blockfuze::app::record
