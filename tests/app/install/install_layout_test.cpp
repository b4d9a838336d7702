// A binary reads the assets installed beside it (PREFIX/share/blockfuze
// from PREFIX/bin) when they are there, and the assets it was built with
// otherwise.
#include "app/install/install_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/temp_folder.h"

namespace {

using testing_support::TempFolder;

// The folders are made on disk because the answer depends on what lies beside the binary's folder,
// not on its name alone.
TEST(InstallLayout, InstalledAssetsAreFoundFromTheBinarysFolder) {
  const TempFolder installed;
  std::filesystem::create_directories(installed / "bin");
  testing_support::WriteText(installed / "share/blockfuze/WrapperContainerItem.json", "{}");
  // This prefix has share/blockfuze with LevelDatas in it, so a lookup content with the folder
  // alone would choose it; the missing WrapperContainerItem.json must send the answer back to the
  // built-in path.
  const TempFolder withoutTable;
  std::filesystem::create_directories(withoutTable / "bin");
  std::filesystem::create_directories(withoutTable / "share/blockfuze/LevelDatas");
  const TempFolder buildTree;
  std::filesystem::create_directories(buildTree / "build/test");
  const std::string builtIn = "/source/assets";
  struct Case {
    const char* name;
    std::string binaryFolder;
    std::string expected;
  };
  const Case cases[] = {
      {"installed", installed / "bin", installed / "share/blockfuze"},
      {"installed, the folder named with a trailing slash", installed / "bin/", installed / "share/blockfuze"},
      {"a share folder without the containers' table", withoutTable / "bin", builtIn},
      {"a build tree", buildTree / "build/test", builtIn},
      {"the binary's folder unknown", "", builtIn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Paths are compared as text, so PREFIX/bin/ must give exactly PREFIX/share/blockfuze, with no
    // "bin/.." or doubled slash left in it.
    EXPECT_EQ(blockfuze::app::AssetsFolderFor(c.binaryFolder, builtIn), c.expected);
  }
}

}  // namespace
