/*
 * Checks how a root and a relative path are joined, and that the application's version and folders
 * are read through a world's services. The values come from the options given to the runtime;
 * services that belong to no runtime yield empty strings instead of failing.
 */
#include "engine/services/app_info.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

namespace {

TEST(AppInfo, JoinPathPutsExactlyOneSeparatorBetweenRootAndRelative) {
  struct Case {
    const char* root;
    const char* relative;
    const char* joined;
  };
  // A root that already ends in a separator gets no second one, and an empty root adds none, so
  // the relative path stays relative.
  const Case cases[] = {
      {"assets", "LevelDatas/LevelData_0001.json", "assets/LevelDatas/LevelData_0001.json"},
      {"/data/", "LevelDatas/LevelData_0001.json", "/data/LevelDatas/LevelData_0001.json"},
      {"/", "prefs.json", "/prefs.json"},
      {"", "LevelDatas/x.json", "LevelDatas/x.json"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::JoinPath(c.root, c.relative), c.joined) << c.root << " + " << c.relative;
  }
}

TEST(AppInfo, ReadsTheOptionsOfTheRunningRuntime) {
  EXPECT_EQ(engine::AppInfo::Version(engine::Services{}), "") << "no runtime, nothing known";
  {
    engine::RuntimeOptions options;
    options.version = "1.4.2";
    options.dataFolder = "/app/data";
    options.userFolder = "/home/u/.local/share/Blockfuze";
    engine::Runtime runtime(options, nullptr, nullptr);
    // This reference belongs to the runtime's world, so it is used only inside the block.
    const engine::Services& services = runtime.world().services();
    EXPECT_EQ(engine::AppInfo::Version(services), "1.4.2");
    EXPECT_EQ(engine::AppInfo::DataFolder(services), "/app/data");
    EXPECT_EQ(engine::AppInfo::UserFolder(services), "/home/u/.local/share/Blockfuze");
  }
  EXPECT_EQ(engine::AppInfo::DataFolder(engine::Services{}), "");
}

}  // namespace
