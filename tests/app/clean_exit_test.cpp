// The game in a window (SDL's dummy video driver, no display needed) keeps
// its saves in the user's preference folder and ends on SIGTERM or SIGINT as
// on the close button: exit status 0, the saves whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/prefs_temp_files.h"
#include "engine/services/temp_folder.h"

extern char** environ;

namespace {

// Only so that a broken build fails instead of hanging; never a speed check.
constexpr auto kPatience = std::chrono::seconds(120);

// The binary with `args`, the environment with `overrides` (NAME=VALUE), its
// output into the file `output`.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& overrides,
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

int SavedLevel(const std::string& path) {
  const auto json = nlohmann::json::parse(testing_support::ReadText(path), nullptr, /*allow_exceptions=*/false);
  return json.is_object() && json.contains("Level") && json["Level"].is_number_integer() ? json["Level"].get<int>()
                                                                                         : -1;
}

TEST(CleanExit, TheWindowedGameSavesInItsPreferenceFolderAndEndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    testing_support::TempFolder home;
    const std::string prefs = home / "Tarn/Blockfuze/prefs.json";
    const std::string output = home / "output.txt";
    Child game(Spawn({"--pref", "Level=3"},
                     {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path().string()},
                     output));
    ASSERT_GT(game.pid(), 0);

    // Running once the game scene has written its model.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (SavedLevel(prefs) != 3 && game.Running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(game.Running()) << "exited with " << game.WaitForExit().value_or(-1) << " before the signal:\n"
                                << testing_support::ReadText(output);
    EXPECT_EQ(SavedLevel(prefs), 3) << "the saves live in SDL's preference folder for Tarn/Blockfuze";

    ::kill(game.pid(), signal);
    EXPECT_EQ(game.WaitForExit(), std::optional<int>(0)) << testing_support::ReadText(output);
    EXPECT_EQ(SavedLevel(prefs), 3);
    EXPECT_TRUE(testing_support::PrefsTempFiles(prefs).empty());
  }
}

}  // namespace
