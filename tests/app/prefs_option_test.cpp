// --prefs names a file the game will read and replace: anything else is
// refused at once, not waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::BinaryRun;
using testing_support::RunBinary;

TEST(PrefsOption, APipeOrAFolderIsRefusedWithItsCause) {
  testing_support::TempFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directories(folder / "dir");
  for (const std::string& path : {pipe, std::string(folder / "dir")}) {
    SCOPED_TRACE(path);
    const BinaryRun run = RunBinary("--headless --frames 1 --prefs " + path);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("blockfuze: --prefs: '" + path + "' is not a regular file"), std::string::npos) << run.err;
  }
}

}  // namespace
