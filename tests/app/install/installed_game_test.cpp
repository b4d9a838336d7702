// The game as `cmake --install` lays it out (into a temporary DESTDIR, with
// the prefix /usr): every file in its place, and the installed binary run
// from another folder, told of no assets or data folder, finds its assets
// and its drawing module under the prefix, plays a script and writes a
// screenshot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::TempFolder;

// Runs a shell command, its standard output kept, its standard error in `errFile`.
testing_support::BinaryRun Shell(const std::string& command, const std::string& errFile) {
  testing_support::BinaryRun run;
  // The redirection is appended to the text, so in "cd X && game" it covers the game and not the
  // cd. Paths reach the shell unquoted and must hold no spaces.
  std::FILE* pipe = ::popen((command + " 2>" + errFile).c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads until the command closes its output. Closing the pipe earlier would cut the text short
  // and could end the command with SIGPIPE.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // pclose has waited for the command by now, so the error file is complete.
  run.err = testing_support::ReadText(errFile);
  return run;
}

// The width and height a PNG file's header gives; {0, 0} when it is none.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string bytes = testing_support::ReadText(path);
  // The signature fills bytes 0 to 7, the first chunk's length and name bytes 8 to 15, the width
  // 16 to 19 and the height 20 to 23; a shorter file cannot give both sizes.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  // PNG stores numbers with the high byte first: 00 00 02 1C gives 2 * 256 + 28 = 540. Without the
  // cast, a byte such as 0x80 would count as -128 where char is signed, and a 128-pixel icon would
  // be misread.
  auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {word(16), word(20)};
}

// Installs once for the whole suite and lets the tests look at the result. They share one tree, so
// a test must not change it; what a test writes goes into a folder of its own.
class InstalledGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    destination_ = new TempFolder();
    // DESTDIR is put in front of the prefix, so the files land in the temporary folder's usr and
    // the machine's own /usr is left alone.
    install_ =
        new testing_support::BinaryRun(Shell("DESTDIR=" + destination_->path().string() +
                                                 " " BLOCKFUZE_CMAKE " --install " BLOCKFUZE_BUILD_DIR " --prefix /usr",
                                             *destination_ / "install.err"));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete destination_;
  }
  // The install's status is checked here because a fatal failure in SetUp keeps the test's body
  // from running, and the install's own output then explains why.
  void SetUp() override { ASSERT_EQ(install_->status, 0) << install_->out << install_->err; }

  static std::string Under(const std::string& relative) { return *destination_ / ("usr/" + relative); }

  static TempFolder* destination_;
  static testing_support::BinaryRun* install_;
};
TempFolder* InstalledGame::destination_ = nullptr;
testing_support::BinaryRun* InstalledGame::install_ = nullptr;

TEST_F(InstalledGame, LaysOutEveryFileUnderThePrefix) {
  const char* files[] = {
      "bin/blockfuze",
      "lib/blockfuze/libblockfuze_sdl.so",
      "share/blockfuze/WrapperContainerItem.json",
      "share/blockfuze/WrapperColor.json",
      "share/blockfuze/LevelDatas/LevelData_0001_Tutorial.json",
      "share/blockfuze/fonts/DejaVuSans.ttf",
      "share/blockfuze/fonts/DejaVuSans-Bold.ttf",
      "share/applications/blockfuze.desktop",
      "share/icons/hicolor/scalable/apps/blockfuze.svg",
      "share/doc/blockfuze/NOTICES.txt",
  };
  for (const char* file : files) EXPECT_TRUE(std::filesystem::is_regular_file(Under(file))) << file;
  // The drawing module belongs in lib/blockfuze only; a copy beside the binary could hide a
  // failure to find it there.
  EXPECT_FALSE(std::filesystem::exists(Under("bin/libblockfuze_sdl.so")));
  const std::string entry = testing_support::ReadText(Under("share/applications/blockfuze.desktop"));
  // The line breaks around a key pin the whole line: "TryExec=blockfuze" or "Exec=blockfuze
  // --verbose" would not match. The group header has none in front because it may open the file.
  for (const char* line : {"[Desktop Entry]", "\nExec=blockfuze\n", "\nIcon=blockfuze\n", "\nType=Application\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  EXPECT_NE(testing_support::ReadText(Under("share/doc/blockfuze/NOTICES.txt")).find("DejaVu"), std::string::npos);
}

TEST_F(InstalledGame, IconsAreDrawnAtTheSizeTheirFolderNames) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const std::string icon =
        Under("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/blockfuze.png");
    EXPECT_EQ(PngSize(icon), std::make_pair(size, size));
  }
}

TEST_F(InstalledGame, PrintsTheOneVersion) {
  const TempFolder elsewhere;
  const std::string expected = std::string("blockfuze ") + BLOCKFUZE_VERSION + "\n";
  struct Case {
    const char* name;
    std::string binary;
  };
  // Both binaries must print the same text, so an installed copy and a build cannot disagree about
  // the version.
  const Case cases[] = {{"installed", Under("bin/blockfuze")}, {"in the build tree", BLOCKFUZE_BINARY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Shell("cd " + elsewhere.path().string() + " && " + c.binary + " --version", elsewhere / "err");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
}

TEST_F(InstalledGame, PlaysAScriptFromAnotherFolderWithWhatWasInstalled) {
  const TempFolder elsewhere;
  // The script and the screenshot are named relative to this folder, which the command enters
  // first; nothing of the source tree is within reach by a relative path.
  testing_support::WriteText(elsewhere / "play.txt", "click ConsentAccept\ndrag 1 2 2\nstate\n");
  // LD_DEBUG names each library the loader opens; --verbose the assets folder.
  const auto run = Shell("cd " + elsewhere.path().string() + " && env LD_DEBUG=files SDL_VIDEODRIVER=dummy " +
                             Under("bin/blockfuze") + " --verbose --seed 1 --script play.txt --screenshot shot.png",
                         elsewhere / "err");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("the data assets are read from " + Under("share/blockfuze")), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("file=" + Under("lib/blockfuze/libblockfuze_sdl.so")), std::string::npos) << run.err;
  // The state line is the script's one line of output.
  const auto state = nlohmann::json::parse(run.out, nullptr, false);
  // The whole output is parsed as one JSON value, so a second line of text would fail here. The
  // loader's trace and the verbose messages do not disturb it, since they go to standard error.
  ASSERT_FALSE(state.is_discarded()) << run.out;
  EXPECT_EQ(state["scene"], 1);
  EXPECT_EQ(state["level"], 1);
  EXPECT_EQ(PngSize(elsewhere / "shot.png"), std::make_pair(540, 960));
}

}  // namespace
