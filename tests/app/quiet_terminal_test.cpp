// A plain run prints nothing unless something is wrong: the launch's reports
// of the platform SDKs go to the log, and reach the terminal only with
// --verbose. Warnings still print.
#include <gtest/gtest.h>

#include <string>

#include "app/run_binary.h"

namespace {

using testing_support::BinaryRun;
using testing_support::RunBinary;

constexpr const char* kLaunchLine = "[Class: TARN_ATTAuth_Manager] [Method: Start] | ";

TEST(QuietTerminal, APlainRunPrintsNothingAndVerboseShowsTheLaunchLines) {
  struct Case {
    const char* arguments;
    bool launchLines;
  };
  const Case cases[] = {
      {"--headless --frames 60 --memory-prefs", false},
      {"--headless --frames 60 --memory-prefs --consent obtained --social already", false},
      {"--headless --frames 60 --memory-prefs --verbose", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const BinaryRun run = RunBinary(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    if (c.launchLines)
      EXPECT_NE(run.err.find(kLaunchLine), std::string::npos) << run.err;
    else
      EXPECT_EQ(run.err, "");
  }
}

TEST(QuietTerminal, AWarningStillPrintsWithoutVerbose) {
  // A preference file that cannot be read is set aside with a warning.
  const testing_support::TempFolder folder;
  const std::string prefs = folder / "prefs.json";
  testing_support::WriteText(prefs, "not json");
  const BinaryRun run = RunBinary("--headless --frames 10 --prefs " + prefs);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("warning: preferences file"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[Class: TARN_ATTAuth_Manager]"), std::string::npos) << run.err;
}

}  // namespace
