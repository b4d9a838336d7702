// A session recorded with --record replays with --script to the same state
// lines, frame for frame, without the options it was started with: the
// recording carries them.
#include <gtest/gtest.h>

#include <string>

#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::BinaryRun;
using testing_support::ReadText;
using testing_support::RunBinary;
using testing_support::TempFolder;
using testing_support::WriteText;

// Counts the lines that begin with the given text, not its occurrences: a match counts at the
// start of the text or right after a line break. For "{a{\n{" and "{" the matches are at 0, 2 and
// 4, and the one at 2 is skipped, giving 2.
int Lines(const std::string& text, const std::string& start) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find(start, at)) != std::string::npos; ++at)
    if (at == 0 || text[at - 1] == '\n') ++n;
  return n;
}

// Plays a script while recording it, then replays the recording while recording again. Both the
// output and the two recordings must agree.
TEST(SessionRecording, AScriptedGameReplaysToTheSameStateLinesAndRecordsTheSameAgain) {
  const struct {
    const char* name;
    const char* options;
    const char* script;
  } cases[] = {
      {"first launch: the consent form, the tutorial, the settings panel, a restart", "--seed 5 --consent first-run",
       "click ConsentAccept\ndrag 1 2 2\nstate\nclick SettingsButton\nwait 0.5\nstate\nclick CloseSettingsButton\n"
       "tap 3 3\nrestart\nwait 1\nstate\n"},
      {"a returning player on the home screen, a phone's shape, keys and a hidden app",
       "--seed 9 --consent obtained --ads latency=0.2 --pref Level=5 --pref Tutorial=5 --size 360x780",
       "click PlayButton\ndrag 2 0 4\ntap 1 1\nstate\nkey escape\nframes 2 0.016666668\nstate\nkey escape\n"
       "shown 0\nframes 30 0.05\nshown 1\nscreen 540 960\nwait 0.5\ndrag 0 0 3\nstate\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    WriteText(folder / "play.txt", c.script);
    const BinaryRun played =
        RunBinary(std::string(c.options) + " --script " + (folder / "play.txt") + " --record " + (folder / "rec.txt"));
    ASSERT_EQ(played.status, 0) << played.err;
    // Both scripts ask for the state three times. Without this, two runs that printed nothing
    // would count as equal.
    ASSERT_GE(Lines(played.out, "{"), 3) << played.out;

    // No seed, consent, preference or size is passed here; the replay has to take them from the
    // recording's launch line.
    const BinaryRun replayed = RunBinary("--script " + (folder / "rec.txt") + " --record " + (folder / "again.txt"));
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    // The complete standard output is compared. Log lines go to standard error and so do not take
    // part.
    EXPECT_EQ(replayed.out, played.out);
    // Recording a replay must change nothing, down to the digits of the numbers, or sessions would
    // drift with each pass.
    EXPECT_EQ(ReadText(folder / "again.txt"), ReadText(folder / "rec.txt"));
  }
}

TEST(SessionRecording, AHeadlessRunRecordsItsFramesAndEndsOnItsState) {
  const TempFolder folder;
  const BinaryRun run = RunBinary("--headless --frames 45 --seed 2 --pref Level=3 --record " + (folder / "rec.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string recording = ReadText(folder / "rec.txt");
  // Size and vibration were not given, yet they are written out, so a replay does not depend on
  // the defaults. --headless and --frames are not carried over.
  EXPECT_NE(recording.find("\nlaunch --seed 2 --size 540x960 --vibration yes --pref Level=3\n"), std::string::npos)
      << recording;
  // The 45 equal frames are folded into one line, and a closing state line gives the replay
  // something to print.
  EXPECT_NE(recording.find("\nframes 45 0.016666668\nstate\n"), std::string::npos) << recording;

  const BinaryRun replayed = RunBinary("--script " + (folder / "rec.txt"));
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  // Exactly one state line, and its level comes from the recorded --pref.
  EXPECT_EQ(Lines(replayed.out, "{\"level\":3,"), 1) << replayed.out;
}

TEST(SessionRecording, ALaunchLineTakesOnlyHowTheSessionStartedAndComesFirst) {
  const struct {
    const char* script;
    int status;
    const char* message;
  } cases[] = {
      {"launch --prefs /tmp/elsewhere.json\nstate\n", 2, "'--prefs' cannot be set by a script's launch line"},
      {"launch --data /\nstate\n", 2, "'--data' cannot be set by a script's launch line"},
      {"launch --seed\n", 2, "--seed needs a value"},
      {"launch --seed -1\n", 2, "launch line: --seed needs a non-negative integer"},
      {"# recorded\nlaunch --seed 1\nstate\nlaunch --seed 2\n", 1, "line 4: launch lines come first"},
      {"launch --seed 1\nfly\n", 1, "line 2: unknown command 'fly'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const TempFolder folder;
    WriteText(folder / "play.txt", c.script);
    const BinaryRun run = RunBinary("--script " + (folder / "play.txt"));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The folder for the recording does not exist and is not created. The start fails with 2, and the
// message includes the system's own reason.
TEST(SessionRecording, ARecordingThatCannotBeWrittenStopsTheStartWithTheReason) {
  const TempFolder folder;
  const BinaryRun run = RunBinary("--headless --frames 1 --record " + (folder / "missing/rec.txt"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot write the recording"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
}

}  // namespace
