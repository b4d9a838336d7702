// A path's folder and name read from its text, as the disk's own path type
// reads them, so the page (which has none) finds the same folder.
#include "engine/prefs/path_parts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(PathParts, ReadsTheFolderAndNameAsTheStandardPathDoes) {
  const struct {
    const char* path;
    const char* parent;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/user/prefs.json", "/user", "/user", "prefs.json"},
      {"/prefs.json", "/", "/", "prefs.json"},
      {"prefs.json", "", ".", "prefs.json"},
      {"save/prefs.json", "save", "save", "prefs.json"},
      {"/a/b/", "/a/b", "/a/b", ""},
      {"a//b.json", "a", "a", "b.json"},
      {"", "", ".", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(engine::ParentPath(c.path), c.parent);
    EXPECT_EQ(engine::FolderOf(c.path), c.folder);
    EXPECT_EQ(engine::FileNameOf(c.path), c.name);
    EXPECT_EQ(engine::ParentPath(c.path), std::filesystem::path(c.path).parent_path().string());
    EXPECT_EQ(engine::FileNameOf(c.path), std::filesystem::path(c.path).filename().string());
  }
}

}  // namespace
