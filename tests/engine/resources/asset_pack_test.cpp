// The page's asset pack: what the writer packs the reader gives back, name by
// name and byte for byte; a broken pack is refused whole; and the packed
// files refuse a missing file, a folder or one past the limit with the same
// kind and words as the disk holding the same files.
#include "engine/resources/asset_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/file_layer.h"
#include "engine/resources/packed_files.h"
#include "engine/services/temp_folder.h"

namespace {

using engine::PackedFile;
using engine::ReadAssetPack;
using engine::Status;
using engine::WriteAssetPack;
using testing_support::TempFolder;
using testing_support::WriteText;

// A round trip through writer and reader. The equal sizes and the lookup of each file together
// show that the table holds exactly what was packed, with nothing added.
TEST(AssetPack, GivesBackEveryFileItPacked) {
  // The length is passed because the bytes begin with a zero: built from the pointer alone, the
  // string would end there and be empty.
  const std::string binary("\0\x01\xff\n\x7f", 5);
  const struct {
    const char* name;
    std::vector<PackedFile> files;
  } cases[] = {
      {"no file", {}},
      {"one file", {{"WrapperColor.json", "{\"a\": 1}"}}},
      {"an empty file", {{"empty.json", ""}, {"after.json", "[]"}}},
      {"files in folders",
       {{"LevelDatas/LevelData_0001.json", "{}"}, {"LevelDatas/sub/x.json", "1"}, {"top.json", "2"}}},
      {"every byte value", {{"bytes.bin", binary}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pack = WriteAssetPack(c.files);
    const auto table = ReadAssetPack(pack);
    // The table is dereferenced below, so a refused pack has to end the test here.
    ASSERT_TRUE(table.ok) << table.error;
    ASSERT_EQ(table.value->size(), c.files.size());
    for (const PackedFile& file : c.files) {
      const auto found = table.value->find(file.name);
      // This must stop the test on a missing name, since the end iterator may not be dereferenced
      // on the next line.
      ASSERT_NE(found, table.value->end()) << file.name;
      EXPECT_EQ(found->second, file.bytes) << file.name;
    }
  }
}

// Each pack breaks the layout in one place, and the exact words tell which check caught it. The
// cut at 10 bytes falls inside the count, which follows the first 8 bytes. The cut at 8 + 4 + 4 +
// 3 passes those bytes, the count and the length of the first name, then stops after three of the
// six letters of "a.json".
TEST(AssetPack, RefusesABrokenPackWhole) {
  const std::string good = WriteAssetPack({{"a.json", "{\"x\": 1}"}, {"b.json", "[]"}});
  // The writer packs a repeated name as it is given, and an empty one too; refusing them is the
  // reader's part.
  std::string twice = WriteAssetPack({{"a.json", "1"}, {"a.json", "2"}});
  const struct {
    const char* name;
    std::string pack;
    const char* words;
  } cases[] = {
      {"no bytes", "", "it is not an asset pack"},
      {"another kind of file", "{\"a.json\": 1}", "it is not an asset pack"},
      {"cut before the count", good.substr(0, 10), "it ends before its count of files"},
      {"cut inside a name", good.substr(0, 8 + 4 + 4 + 3), "it ends inside the name of file 1 of 2"},
      {"cut inside the bytes", good.substr(0, good.size() - 1), "it ends inside the file 'b.json'"},
      {"cut before the last file", good.substr(0, good.size() - 14), "it ends inside the name of file 2 of 2"},
      {"more after the last file", good + "x", "it goes on past its last file"},
      {"a name twice", twice, "it holds 'a.json' twice"},
      {"a file without a name", WriteAssetPack({{"", "1"}}), "file 1 has no name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto table = ReadAssetPack(c.pack);
    EXPECT_FALSE(table.ok);
    // There is no partial table: when the last byte of "b.json" is gone, the intact "a.json"
    // before it is not handed out either.
    EXPECT_FALSE(table.value.has_value());
    EXPECT_EQ(table.error, c.words);
  }
  // Every shorter cut of a good pack is refused, wherever it falls.
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_FALSE(ReadAssetPack(good.substr(0, size)).ok) << "cut to " << size << " bytes";
}

// Runs the same reads against a pack and a real folder with the same content, so the disk layer is
// the reference for kinds, words and output. A change to the disk layer's errors has to be matched
// in the packed one.
TEST(PackedFiles, ReadsAndRefusesAsTheDiskHoldingTheSameFiles) {
  const std::vector<PackedFile> files = {
      {"WrapperColor.json", "{\"c\": 2}"}, {"empty.json", ""}, {"LevelDatas/LevelData_0001.json", "[1, 2, 3, 4, 5]"}};
  const std::string pack = WriteAssetPack(files);
  auto table = ReadAssetPack(pack);
  ASSERT_TRUE(table.ok) << table.error;
  TempFolder disk;
  for (const PackedFile& file : files) WriteText(disk / file.name, file.bytes);
  // The table is moved into the layer, so it must not be used after this line.
  const auto packed = engine::PackedFiles("/assets", std::move(*table.value));
  // The limit lies between the contents: "WrapperColor.json" has 8 bytes and is read, the level
  // file has 15 and is too large.
  constexpr std::size_t kLimit = 10;
  const struct {
    const char* name;
    std::string relative;
    Status::Kind kind;
  } cases[] = {
      {"a file", "WrapperColor.json", Status::Kind::None},
      {"an empty file", "empty.json", Status::Kind::None},
      {"a missing file", "WrapperNone.json", Status::Kind::NotFound},
      {"a missing file in a missing folder", "Sounds/none.wav", Status::Kind::NotFound},
      {"a folder", "LevelDatas", Status::Kind::Folder},
      {"a file past the limit", "LevelDatas/LevelData_0001.json", Status::Kind::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both strings start with the same old text, so the comparison below also covers what a
    // refused read or an empty file does to the caller's string.
    std::string fromPack = "left over", fromDisk = "left over";
    const Status packRead = packed->Read("/assets/" + c.relative, fromPack, kLimit);
    const Status diskRead = engine::DiskFileLayer()->Read(disk / c.relative, fromDisk, kLimit);
    EXPECT_EQ(packRead.kind, c.kind);
    EXPECT_EQ(packRead.kind, diskRead.kind);
    EXPECT_EQ(packRead.ok, diskRead.ok);
    EXPECT_EQ(packRead.error, diskRead.error);
    EXPECT_EQ(engine::ReadErrorWords(packRead, kLimit), engine::ReadErrorWords(diskRead, kLimit));
    EXPECT_EQ(fromPack, fromDisk);
    EXPECT_EQ(packed->Exists("/assets/" + c.relative), engine::DiskFileLayer()->Exists(disk / c.relative));
  }
  // A path outside the folder is no file of the pack, even when its name is.
  std::string text;
  // The first path has another root and the second has none. Neither is matched by its last part,
  // though the pack holds that name.
  EXPECT_TRUE(packed->Read("/other/WrapperColor.json", text, kLimit).Is(Status::Kind::NotFound));
  EXPECT_TRUE(packed->Read("WrapperColor.json", text, kLimit).Is(Status::Kind::NotFound));
}

// The pack stores files only, so folders exist through the names below them: three files under
// "LevelDatas" make one entry in the root listing, and "deep" shows up without what it holds. A
// slash at the end of the folder changes nothing.
TEST(PackedFiles, ListsAFoldersOwnEntriesAndRefusesEveryWrite) {
  const std::string pack = WriteAssetPack(
      {{"a.json", "1"}, {"LevelDatas/one.json", "2"}, {"LevelDatas/two.json", "3"}, {"LevelDatas/deep/x", "4"}});
  auto table = ReadAssetPack(pack);
  ASSERT_TRUE(table.ok) << table.error;
  const auto packed = engine::PackedFiles("/assets", std::move(*table.value));
  const struct {
    const char* folder;
    std::vector<std::string> names;
  } listings[] = {
      {"/assets", {"LevelDatas", "a.json"}},
      {"/assets/", {"LevelDatas", "a.json"}},
      {"/assets/LevelDatas", {"deep", "one.json", "two.json"}},
      {"/assets/LevelDatas/deep/", {"x"}},
  };
  for (const auto& l : listings) {
    SCOPED_TRACE(l.folder);
    // The old entry must be gone afterwards: a listing replaces the vector's content and does not
    // append to it.
    std::vector<std::string> names = {"left over"};
    EXPECT_TRUE(packed->List(l.folder, names).ok);
    // The order counts here. Upper case comes before lower case, so "LevelDatas" stands ahead of
    // "a.json".
    EXPECT_EQ(names, l.names);
  }
  std::vector<std::string> names;
  EXPECT_TRUE(packed->List("/assets/none", names).Is(Status::Kind::NotFound));

  // Starts as a success, so the check below fails if Create returns null without setting the
  // status.
  Status created = Status::Done();
  EXPECT_EQ(packed->Create("/assets/new.json", created), nullptr);
  const Status refusals[] = {created, packed->CreateFolders("/assets/new"),
                             packed->Rename("/assets/a.json", "/assets/b.json"), packed->Remove("/assets/a.json")};
  for (const Status& refused : refusals) {
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "Read-only file system");
  }
  // The refused rename and removal must also have left the file as it was.
  std::string text;
  EXPECT_TRUE(packed->Read("/assets/a.json", text, 10).ok);
  EXPECT_EQ(text, "1");
}

}  // namespace
