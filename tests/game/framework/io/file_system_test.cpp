/*
 * Checks reading, loading and saving of text and JSON records against real files in temporary
 * folders. ReadAllText takes a path or a file URL and gives the text; Load parses such a text into
 * a record; Save writes a record back out. Their results carry ok, an error message and, for the
 * first two, an optional value, and the tests check these together because a load can succeed and
 * still have no value. Reads take a size limit in bytes, and going past it is a failure of its own
 * kind.
 */
#include "game/framework/io/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/temp_folder.h"
#include "game/state/level_data_json.h"

namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;
using zu::tarn::framework::io::FileSystem;
using zu::tarn::game::WrapperLevelData;

constexpr std::size_t kLimit = zu::tarn::game::kMaxLevelFileBytes;

// Builds the string byte by byte because several cases contain zero bytes, at which a string made
// from a plain literal would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}

TEST(FileSystemReadAllText, AByteOrderMarkSelectsTheEncodingAndIsDropped) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;  // UTF-8
  };
  // The UTF-32 little-endian mark begins with the same two bytes as the UTF-16 one, so the longer
  // mark has to be recognised first. Malformed UTF-16 does not fail the read: a lone surrogate or
  // an odd last byte yields a substitute character, and the rest of the text is kept.
  const Case cases[] = {
      {"UTF-8 without a mark", "h\xC3\xA9!", "h\xC3\xA9!"},
      {"UTF-8", "\xEF\xBB\xBF{}", "{}"},
      {"UTF-16 LE", Bytes({0xFF, 0xFE, 'a', 0, 0xE9, 0}), "a\xC3\xA9"},
      {"UTF-16 BE", Bytes({0xFE, 0xFF, 0, 'a', 0x20, 0xAC}), "a\xE2\x82\xAC"},
      {"UTF-16 surrogate pair", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
      {"UTF-16 lone surrogate", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 'x', 0}), "\xEF\xBF\xBDx"},
      {"UTF-16 odd last byte", Bytes({0xFE, 0xFF, 0, 'a', 'b'}), "a\xEF\xBF\xBD"},
      {"UTF-32 LE", Bytes({0xFF, 0xFE, 0, 0, 0x00, 0xF6, 0x01, 0}), "\xF0\x9F\x98\x80"},
      {"UTF-32 BE", Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0, 'z'}), "z"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(folder / "text.txt", c.bytes);
    const auto read = FileSystem::ReadAllText(folder / "text.txt", kLimit);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(*read.value, c.text);
  }
}

TEST(FileSystemReadAllText, AUrlIsFetchedAndItsBytesKeptAsTheyAre) {
  TempFolder folder;
  WriteText(folder / "level 1.json", "\xEF\xBB\xBF{\"Width\":4}");
  // The space in the file name is written as %20, so the read succeeds only if the URL is decoded
  // before the file is opened.
  const std::string url = "file://" + (folder / "level%201.json");
  const auto read = FileSystem::ReadAllText(url, kLimit);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(*read.value, "\xEF\xBB\xBF{\"Width\":4}");
  // Load has to cope with the byte order mark that the URL read leaves in place, or parsing would
  // stop at the first character.
  const auto loaded = FileSystem::Load<WrapperLevelData>(url, kLimit);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.value->Width, 4);
}

TEST(FileSystemReadAllText, FailuresComeBackWithAMessage) {
  TempFolder folder;
  // A file that is missing, a path that is a folder and a URL scheme that is refused.
  const std::string cases[] = {folder / "missing.txt", folder.path().string(), "http://example.com/x.json"};
  for (const auto& path : cases) {
    const auto read = FileSystem::ReadAllText(path, kLimit);
    EXPECT_FALSE(read.ok) << path;
    EXPECT_FALSE(read.value.has_value());
    EXPECT_FALSE(read.error.empty());
  }
  EXPECT_NE(FileSystem::ReadAllText("http://example.com/x.json", kLimit).error.find("not supported"),
            std::string::npos);
}

TEST(FileSystemLoad, EmptyTextsHaveNoValueAndBadOnesFail) {
  TempFolder folder;
  struct Case {
    const char* text;
    bool ok;
    bool hasValue;
  };
  // Empty text, blanks and null load with ok set but without a value, so a caller must test the
  // value before using it. Cut-off JSON and a root of the wrong type are failures.
  const Case cases[] = {
      {"", true, false},
      {"  \n", true, false},
      {"null", true, false},
      {"{\"Height\":2}", true, true},
      {"{\"Height\":", false, false},
      {"\"text\"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteText(folder / "level.json", c.text);
    const auto loaded = FileSystem::Load<WrapperLevelData>(folder / "level.json", kLimit);
    EXPECT_EQ(loaded.ok, c.ok);
    EXPECT_EQ(loaded.value.has_value(), c.hasValue);
    EXPECT_EQ(loaded.error.empty(), c.ok) << loaded.error;
  }
  const auto missing = FileSystem::Load<WrapperLevelData>(folder / "none.json", kLimit);
  EXPECT_FALSE(missing.ok);
  // The message names the file, so a caller can report it without adding the path.
  EXPECT_NE(missing.error.find("none.json"), std::string::npos);
}

// Each step's failure keeps its kind up to the caller: a missing or too large
// file is told apart from one that does not parse, and no failure reads as
// a kindless one.
TEST(FileSystemLoad, AFailureKeepsTheKindOfTheStepThatFailed) {
  using Kind = engine::Status::Kind;
  TempFolder folder;
  WriteText(folder / "level.json", "{\"Height\":2}");
  WriteText(folder / "broken.json", "{\"Height\":");
  WriteText(folder / "text.json", "\"text\"");
  // The limit differs in one case only: level.json has 12 bytes, so a limit of 4 is exceeded while
  // the same file loads under kLimit.
  const struct {
    const char* what;
    std::string path;
    std::size_t limit;
    Kind kind;
  } cases[] = {
      {"a record", folder / "level.json", kLimit, Kind::None},
      {"missing", folder / "none.json", kLimit, Kind::NotFound},
      {"a folder", folder.path().string(), kLimit, Kind::Folder},
      {"past the limit", folder / "level.json", 4, Kind::TooLarge},
      {"not JSON", folder / "broken.json", kLimit, Kind::Other},
      {"not the record", folder / "text.json", kLimit, Kind::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto loaded = FileSystem::Load<WrapperLevelData>(c.path, c.limit);
    // Kind::None goes with success alone, so ok and kind must agree in every case.
    EXPECT_EQ(loaded.ok, c.kind == Kind::None) << loaded.error;
    EXPECT_EQ(loaded.kind, c.kind) << loaded.error;
  }
}

TEST(FileSystemSave, MakesTheFoldersAndReplacesTheFileCompletely) {
  TempFolder folder;
  // None of the three folders exists yet, so Save has to create the whole chain.
  const std::string path = folder / "a/b/c/level.json";
  WrapperLevelData first;
  first.Height = 12;
  first.TargetColorsCount = std::vector<int>(5, 1);
  ASSERT_TRUE(FileSystem::Save(path, first).ok);
  EXPECT_EQ(ReadText(path),
            R"({"Height":12,"Width":0,"MoveCount":0,"TargetColorsCount":[1,1,1,1,1],"LevelDataList":null})");

  // The second text is shorter than the first; if the old file were overwritten in place without
  // being cut, its tail would remain after the closing brace.
  ASSERT_TRUE(FileSystem::Save(path, WrapperLevelData{}).ok);
  EXPECT_EQ(ReadText(path), R"({"Height":0,"Width":0,"MoveCount":0,"TargetColorsCount":null,"LevelDataList":null})");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "a/b/c"))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"level.json"});  // no temporary file left
}

TEST(FileSystemSave, FailsWithAMessageWhereNothingCanBeWritten) {
  TempFolder folder;
  // A regular file stands where the first path needs a folder; the second path is itself an
  // existing folder.
  WriteText(folder / "blocker", "a file, not a folder");
  const std::string cases[] = {folder / "blocker/level.json", folder.path().string()};
  for (const auto& path : cases) {
    const auto saved = FileSystem::Save(path, WrapperLevelData{});
    EXPECT_FALSE(saved.ok) << path;
    EXPECT_NE(saved.error.find(path), std::string::npos) << saved.error;
  }
  // The failed save must leave the file that was in its way unchanged.
  EXPECT_EQ(ReadText(folder / "blocker"), "a file, not a folder");
}

TEST(FileSystemSave, TextThatIsNotUtf8CannotBeWritten) {
  TempFolder folder;
  // The byte 0xFF never occurs in valid UTF-8, so this string has no JSON form.
  const auto saved = FileSystem::Save(folder / "bad.json", std::vector<std::string>{"\xFF\xFE"});
  EXPECT_FALSE(saved.ok);
  // The failure must leave no file behind, not even an empty or partial one.
  EXPECT_FALSE(std::filesystem::exists(folder / "bad.json"));
}

}  // namespace
