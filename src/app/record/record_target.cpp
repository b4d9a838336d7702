/*
 * Guards the files a session depends on from being overwritten by its own output. WhyNotWriteTo
 * compares the output path with the script, then with the preference file, through SameFile, and
 * the first match becomes the message.
 */
#include "app/record/record_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace blockfuze::app::record {

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  // stat follows links, so a link and its target give the same device and inode. For "-" the open
  // descriptor is examined, which also finds a file redirected into standard input.
  const bool firstThere = ::stat(a.c_str(), &first) == 0;
  const bool secondThere = b == "-" ? ::fstat(STDIN_FILENO, &second) == 0 : ::stat(b.c_str(), &second) == 0;
  if (firstThere && secondThere) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  if (firstThere != secondThere || b == "-") return false;
  // Neither is there yet: the first to be written would be the other.
  std::error_code ec;
  // weakly_canonical accepts a missing tail, so "x/../a.txt" and "a.txt" compare equal before
  // either exists.
  const std::filesystem::path left = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec);
  if (ec) return false;
  const std::filesystem::path right = std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
  return !ec && left == right;
}

std::string WhyNotWriteTo(const std::string& option, const std::string& path, const std::string& script,
                          const std::string& prefsFile) {
  const std::string named = option + ": '" + path + "' is ";
  if (!script.empty() && SameFile(path, script))
    return named + "the script being played, which a written session would replace";
  if (!prefsFile.empty() && SameFile(path, prefsFile)) return named + "the preference file (--prefs)";
  return {};
}

}  // namespace blockfuze::app::record
