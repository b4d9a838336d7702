#pragma once
// Starts the game binary as a child process and waits for it, for tests that
// signal or kill it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

// Only so that a broken build fails instead of hanging; never a speed check.
inline constexpr auto kPatience = std::chrono::seconds(120);

// The binary with `args`, the environment with `overrides` (NAME=VALUE), its
// output into the file `output`.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& overrides,
                   const std::string& output) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& o : overrides) replaced |= entry.rfind(o.substr(0, o.find('=') + 1), 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  std::vector<std::string> argv = {BLOCKFUZE_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  // Everything the child needs is made before the fork.
  std::vector<char*> argp, envp;
  for (auto& a : argv) argp.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argp.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(out, STDERR_FILENO) < 0) ::_exit(126);
    ::execve(argp[0], argp.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

// A child process and, once it has ended, its exit status (-1: killed).
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  pid_t pid() const { return pid_; }

  bool Running() {
    int raw = 0;
    if (status_ || ::waitpid(pid_, &raw, WNOHANG) == 0) return !status_;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return false;
  }
  // The exit status, or nothing when it did not end in time (it is killed).
  std::optional<int> WaitForExit() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (Running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!Running()) return status_;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    return std::nullopt;
  }

 private:
  pid_t pid_;
  std::optional<int> status_;
};

}  // namespace testing_support
