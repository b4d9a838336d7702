// A broken install: the asset tables the game reads, missing or malformed,
// are named on standard error; without the pieces' shapes the game does not
// start, and a broken table it can play without leaves the game going.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/run_binary.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::BinaryRun;
using testing_support::RunBinary;

const std::string kAssets = BLOCKFUZE_DEFAULT_ASSETS;

TEST(AssetFaults, EachBrokenTableIsNamedAndOnlyMissingShapesStopTheGame) {
  const struct Case {
    const char* name;
    const char* file;
    const char* text;  // nullptr: the file is removed
    int status;
    const char* said;
  } cases[] = {
      {"shapes missing", "WrapperContainerItem.json", nullptr, 1,
       "blockfuze: the game cannot start without the container templates"},
      {"shapes cut short", "WrapperContainerItem.json", R"({"DraggableItemContainers": [)", 1,
       "blockfuze: asset 'WrapperContainerItem.json' is missing or not valid JSON"},
      {"colours of the wrong type", "WrapperColor.json", R"({"Colors": 5})", 0,
       "blockfuze: asset 'WrapperColor.json' does not fit the WrapperColor table"},
      {"a burst too large", "WrapperDestroyParticles.json", R"({"ParticleSystems": [{"count": 100000000}]})", 0,
       "a particle count is 0..1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::create_directories(assets);
    for (const auto& entry : std::filesystem::directory_iterator(kAssets))
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), assets / entry.path().filename());
    if (c.text)
      testing_support::WriteText(assets / c.file, c.text);
    else
      std::filesystem::remove(assets / c.file);
    const BinaryRun run = RunBinary("--headless --frames 30 --assets " + assets.string() + " --data " + kAssets);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

}  // namespace
