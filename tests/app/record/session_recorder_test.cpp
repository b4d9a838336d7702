// A session recorded with --record replays with --script to the same state
// lines, frame for frame, without the options it was started with: the
// recording carries them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::BinaryRun;
using testing_support::ReadText;
using testing_support::RunBinary;
using testing_support::TempFolder;
using testing_support::WriteText;

// Counts the lines that begin with `start`, by finding each occurrence and keeping those at the
// very beginning or right after a newline. In "{a{\n{b" the brace is found three times and counted
// twice, since the second follows an a.
int Lines(const std::string& text, const std::string& start) {
  int n = 0;
  // Stepping one past each match keeps find from returning the same position forever.
  for (std::size_t at = 0; (at = text.find(start, at)) != std::string::npos; ++at)
    if (at == 0 || text[at - 1] == '\n') ++n;
  return n;
}

// Round trip in three steps: play a script with options and record it, replay the recording with
// no options, and record that replay as well. Equal output shows the state survived; equal
// recordings show that nothing is lost or added when a replay is itself recorded.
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
    // A folder per case, so the rec.txt that is read can only be this case's own.
    const TempFolder folder;
    WriteText(folder / "play.txt", c.script);
    // The options are passed here only. The replay below gets none of them, so the seed, size and
    // preferences can reach it only through the recording.
    const BinaryRun played =
        RunBinary(std::string(c.options) + " --script " + (folder / "play.txt") + " --record " + (folder / "rec.txt"));
    ASSERT_EQ(played.status, 0) << played.err;
    // Both scripts ask for the state three times. Without this check, two runs that printed
    // nothing would pass the comparison below.
    ASSERT_GE(Lines(played.out, "{"), 3) << played.out;

    const std::string recording = ReadText(folder / "rec.txt");
    // rfind with position 0 tests for a prefix: the header has to open the file, not just occur in
    // it.
    EXPECT_EQ(recording.rfind("# A recorded Blockfuze session.", 0), 0u) << recording;
    // The newline in front ties the match to the start of a line, and the space behind the 2 keeps
    // a format such as 20 from matching.
    EXPECT_NE(recording.find("\nlaunch --recording-format 2 "), std::string::npos) << recording;

    const BinaryRun replayed = RunBinary("--script " + (folder / "rec.txt") + " --record " + (folder / "again.txt"));
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, played.out);
    EXPECT_EQ(ReadText(folder / "again.txt"), ReadText(folder / "rec.txt"));
  }
}

TEST(SessionRecording, AHeadlessRunRecordsItsFramesAndEndsOnItsState) {
  const TempFolder folder;
  const BinaryRun run = RunBinary("--headless --frames 45 --seed 2 --pref Level=3 --record " + (folder / "rec.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string recording = ReadText(folder / "rec.txt");
  // The launch line spells out settings the command line left to their defaults, here the size and
  // the vibration, so a replay does not depend on them. --headless and --frames are absent: the
  // frames become a command in the script body.
  EXPECT_NE(recording.find("\nlaunch --recording-format 2 --seed 2 --size 540x960 --vibration yes --pref Level=3\n"),
            std::string::npos)
      << recording;
  // Nothing in a headless run asks for the state, so the recorder adds a state command at the end;
  // it gives the replay a line to print and compare.
  EXPECT_NE(recording.find("\nframes 45 0.016666668\nstate\n"), std::string::npos) << recording;

  const BinaryRun replayed = RunBinary("--script " + (folder / "rec.txt"));
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  // The comma after the 3 belongs to the match: level 30 would not pass as level 3.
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
      // Its export button writes a level file of the data folder.
      {"launch --seed 1 --level-maker\nstate\n", 2, "'--level-maker' cannot be set by a script's launch line"},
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

// A recording names its format on its first launch line; a recording of
// another format, or of none (made before recordings carried one), would play
// another game from its input and is refused in one message. A script
// without the recorder's header or a format is a hand-written one and plays.
TEST(SessionRecording, ARecordingOfAnotherFormatIsRefusedAndAHandWrittenScriptPlays) {
  const std::string header = "# A recorded Blockfuze session. Replay: blockfuze --script THIS_FILE\n";
  const std::string input = "frames 30 0.016666668\nstate\n";
  // Joined behind the part that names the format found, so the refusals share one ending.
  const std::string refused = ", and this build replays recordings of format 2 only";
  // Where the format is written matters before its number does: format 2 placed after --seed is
  // refused for its position, not taken for a recording without a format.
  const struct {
    const char* name;
    std::string script;
    int status;
    std::string message;  // empty: it plays to its state line
  } cases[] = {
      {"a recording of this build", header + "launch --recording-format 2 --seed 3 --size 390x844\n" + input, 0, ""},
      {"a recording with notes and a second launch line",
       header + "# Not recorded: --level-maker\nlaunch --recording-format 2 --seed 3\nlaunch --pref Level=4\n" + input,
       0, ""},
      {"a recording made before the format was written",
       header + "launch --seed 3 --size 390x844 --vibration yes\n" + input, 1,
       "blockfuze: script is a recording of format 1 (its launch line names no --recording-format)" + refused},
      {"a recording of a later format", header + "launch --recording-format 3 --seed 3\n" + input, 1,
       "blockfuze: script is a recording of format 3" + refused},
      {"a format without the header", "launch --recording-format 1 --seed 3\n" + input, 1,
       "blockfuze: script is a recording of format 1" + refused},
      {"the recorder's header and no launch line", header + "state\n", 1, "is a recording of format 1"},
      {"a hand-written script with launch lines", "# by hand\nlaunch --seed 3\n" + input, 0, ""},
      {"a hand-written script without launch lines", "state\n", 0, ""},
      {"the format after another option", header + "launch --seed 3 --recording-format 2\n" + input, 1,
       "blockfuze: script line 2: --recording-format comes first on the script's first launch line"},
      {"the format on a later launch line", header + "launch --seed 3\nlaunch --recording-format 2\n" + input, 1,
       "line 3: --recording-format comes first on the script's first launch line"},
      {"a format that is no number", header + "launch --recording-format two --seed 3\n" + input, 1,
       "line 2: expected '--recording-format N' (N a whole number from 1), got '--recording-format two'"},
      {"a format with no value", header + "launch --recording-format\n" + input, 1, "got '--recording-format'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    WriteText(folder / "play.txt", c.script);
    const BinaryRun run = RunBinary("--script " + (folder / "play.txt"));
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.message.empty()) {
      // The accepted scripts contain a single state command, so exactly one line shows that they
      // ran to it and printed nothing twice.
      EXPECT_EQ(Lines(run.out, "{"), 1) << run.out << run.err;
    } else {
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
      // The refused scripts contain a state command too, so empty output shows that the check
      // comes before the first command is played.
      EXPECT_EQ(run.out, "") << "a refused script plays nothing";
    }
  }
}

// A level maker's session is recorded without the export button, which a
// replay may not have: the replay writes no level file.
TEST(SessionRecording, ALevelMakersSessionRecordsNoExportButtonAndItsReplayWritesNoLevel) {
  const TempFolder folder;
  // Played at Level 3: a blue pair and a blue single with a gap between.
  WriteText(folder / "LevelDatas/LevelData_0002.json",
            R"({"Height":4,"Width":5,"MoveCount":10,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[)"
            R"({"PrefabID":2,"ColorID":[0,0],"PositionX":0,"PositionY":0},)"
            R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0}]})");
  // The press on Deneme is the export. A state line follows it directly, and the drag and second
  // state show that play after the export replays as well.
  WriteText(folder / "play.txt", "click PlayButton\nsettle\nclick Deneme\nstate\ndrag 3 0 2\nstate\n");
  // The data folder is the test's own, so the exported level lands where it can be checked and
  // removed.
  const std::string data = "--data " + folder.path().string();
  const BinaryRun played = RunBinary(data +
                                     " --seed 4 --pref Level=3 --pref Tutorial=5 --pref UseShuffle=1 --consent "
                                     "obtained --level-maker --script " +
                                     (folder / "play.txt") + " --record " + (folder / "rec.txt"));
  ASSERT_EQ(played.status, 0) << played.err;
  // remove returns false when there is no such file, so this one call proves that the session
  // exported and also clears the way for the check at the end that the replay writes nothing
  // there.
  ASSERT_TRUE(std::filesystem::remove(folder / "LevelDatas/LevelData_0001.json")) << "the session exported";
  const std::string recording = ReadText(folder / "rec.txt");
  // The search starts at the launch line because the note above it names --level-maker as well.
  EXPECT_EQ(recording.find("--level-maker", recording.find("\nlaunch ")), std::string::npos) << recording;
  EXPECT_NE(recording.find("\n# Not recorded: --level-maker; a replay has no level-export button, which writes a "
                           "level file\n"),
            std::string::npos)
      << recording;

  // The replay is the session but for the export's tick: its press finds no button.
  const BinaryRun replayed = RunBinary(data + " --script " + (folder / "rec.txt"));
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  std::string expected = played.out;
  const std::string exportTick = R"(,{"sound":"ButtonClick"}]})";
  ASSERT_NE(expected.find(exportTick), std::string::npos) << expected;
  // Cuts the tick's entry but keeps the last two characters, "]}", which close the sound list and
  // the line: [a,{"sound":"ButtonClick"}]} becomes [a]}.
  expected.erase(expected.find(exportTick), exportTick.size() - 2);
  EXPECT_EQ(replayed.out, expected);
  EXPECT_FALSE(std::filesystem::exists(folder / "LevelDatas/LevelData_0001.json"));
}

// A replay starts from the preferences its launch lines give and keeps them
// in memory: the player's own save is neither read nor written.
TEST(SessionRecording, AReplayPlaysOnItsOwnPreferencesAndLeavesThePreferenceFileAlone) {
  const TempFolder folder;
  // Level 7 here against level 2 in the save below: the level in the replay's state line tells
  // which preferences it played on.
  const BinaryRun recorded = RunBinary(
      "--headless --frames 30 --pref Level=7 --pref Coins=55 --pref Tutorial=5 "
      "--record " +
      (folder / "rec.txt"));
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const std::string save = R"({"Coins":3,"Level":2,"Tutorial":5})";
  WriteText(folder / "prefs.json", save);
  const BinaryRun replayed = RunBinary("--script " + (folder / "rec.txt") + " --prefs " + (folder / "prefs.json"));
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.out.find("{\"level\":7,"), std::string::npos) << replayed.out;
  EXPECT_NE(replayed.err.find("blockfuze: the replay uses its own preferences and leaves " + (folder / "prefs.json") +
                              " alone\n"),
            std::string::npos)
      << replayed.err;
  // Compared as text, so even a rewrite with the same values in another layout would fail.
  EXPECT_EQ(ReadText(folder / "prefs.json"), save);
}

// What a session writes never replaces what it plays or keeps, however the
// path is spelt: the same file is the same device and inode.
TEST(SessionRecording, ARecordingNeverReplacesTheScriptOrThePreferenceFile) {
  const TempFolder folder;
  // The folder has to exist for sub/../play.txt to resolve, since the system walks through sub
  // before going back up.
  std::filesystem::create_directories(folder / "sub");
  const std::string script = "state\n";
  WriteText(folder / "play.txt", script);
  WriteText(folder / "prefs.json", R"({"Level":4})");
  std::filesystem::create_symlink(folder / "play.txt", folder / "link.txt");
  const std::string play = folder / "play.txt";
  // The cases reach one file by different routes, so comparing path text would miss some of them.
  // With standard input, the shell's redirection makes /dev/stdin the script itself. The last case
  // has no file yet and so no inode to compare; there the match has to come from the paths.
  const struct {
    const char* name;
    std::string arguments;
    std::string message;
  } cases[] = {
      {"the same path", "--script " + play + " --record " + play,
       "blockfuze: --record: '" + play + "' is the script being played, which a written session would replace"},
      {"a link to it", "--script " + play + " --record " + (folder / "link.txt"), "is the script being played"},
      {"another spelling", "--script " + play + " --record " + (folder / "sub/../play.txt"),
       "is the script being played"},
      {"standard input's file", "--script - --record /dev/stdin < " + play, "is the script being played"},
      {"the audio capture over the script", "--script " + play + " --capture-audio " + play,
       "blockfuze: --capture-audio: '" + play + "' is the script being played"},
      {"the preference file",
       "--script " + play + " --prefs " + (folder / "prefs.json") + " --record " + (folder / "sub/../prefs.json"),
       "blockfuze: --record: '" + (folder / "sub/../prefs.json") + "' is the preference file (--prefs)"},
      {"a preference file not written yet",
       "--headless --frames 1 --prefs " + (folder / "new.json") + " --record " + (folder / "new.json"),
       "is the preference file (--prefs)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BinaryRun run = RunBinary(c.arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Opening a file for writing would already empty it, so the refusal must come before any
    // output is opened. These checks run after every case, including those that do not name the
    // file in question.
    EXPECT_EQ(ReadText(play), script);
    EXPECT_EQ(ReadText(folder / "prefs.json"), R"({"Level":4})");
    EXPECT_FALSE(std::filesystem::exists(folder / "new.json"));
  }
}

// The folder in the path is not created, so opening the recording fails with the system's own
// reason, which the message passes on. The exit status is 2, as for the refused paths above: a
// session is not played first and then lost.
TEST(SessionRecording, ARecordingThatCannotBeWrittenStopsTheStartWithTheReason) {
  const TempFolder folder;
  const BinaryRun run = RunBinary("--headless --frames 1 --record " + (folder / "missing/rec.txt"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot write the recording"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
}

}  // namespace
