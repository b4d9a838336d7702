#pragma once
// Runs the game's binary with arguments (shell syntax: redirections work) and
// keeps what it wrote to standard output apart from standard error, where
// log lines go.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/services/temp_folder.h"

namespace testing_support {

struct BinaryRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// `prefix` goes before the binary (`env NAME=VALUE` sets its environment).
inline BinaryRun RunBinary(const std::string& arguments, const std::string& prefix = {}) {
  BinaryRun run;
  const TempFolder folder;
  const std::string errFile = folder / "stderr.txt";
  const std::string command =
      (prefix.empty() ? "" : prefix + " ") + std::string(BLOCKFUZE_BINARY) + " " + arguments + " 2>" + errFile;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = ReadText(errFile);
  return run;
}

}  // namespace testing_support
