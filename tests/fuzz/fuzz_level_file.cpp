// The level file reader and the rule every built level meets, on any bytes:
// never a crash, a hang or a sanitizer report; a refusal always says why, in
// words and never in the JSON reader's codes; what is accepted is what the
// level maker's export writes back. Every accepted input is stretched past
// the size limit, and one input in kGrowEvery that holds a list of pieces
// (chosen by its hash, so a run replays the same) is grown past the piece
// limit: both are refused, naming the file and the limit. Growing every input
// would spend nearly all the fuzzer's time parsing ten thousand pieces.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "fuzz/fuzz_check.h"
#include "game/board/level_file_check.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"
#include "game/state/level_data_json.h"

namespace {

constexpr std::size_t kGrowEvery = 64;

// The process id in the name keeps fuzz processes running side by side from overwriting each
// other's input. Asking with an error code makes a missing /dev/shm a plain false instead of an
// exception, and the system's temporary folder is used then.
std::string ScratchFile() {
  std::error_code ignored;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path folder =
      std::filesystem::is_directory(shm, ignored) ? shm : std::filesystem::temp_directory_path();
  return (folder / ("blockfuze-fuzz-level-" + std::to_string(::getpid()) + ".json")).string();
}

// Truncating matters because one path serves every input: without it a short input would keep the
// tail of a longer one. The stream flushes and closes on return, before the reader opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct Fixture {
  Fixture() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::RuntimeOptions options;
    options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    runtime = std::make_unique<engine::Runtime>(options, nullptr, std::make_unique<engine::Preferences>());
    templates = LoadWrapperContainerItem(runtime->resources());
    FUZZ_CHECK(!templates->DraggableItemContainers.empty(), "the shipped container templates load");
  }
  ~Fixture() { std::filesystem::remove(path); }
  std::unique_ptr<engine::Runtime> runtime;
  std::shared_ptr<const WrapperContainerItem> templates;
  const std::string path = ScratchFile();
};

// The refusal without what it quotes of the file (a string between double
// quotes, its own quotes escaped): the file's own words may say anything.
std::string OwnWords(const std::string& refused) {
  std::string own;
  bool quoted = false;
  for (std::size_t i = 0; i < refused.size(); ++i) {
    if (quoted && refused[i] == '\\') {
      ++i;
    } else if (refused[i] == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      own += refused[i];
    }
  }
  return own;
}

void CheckRefusalWords(const std::string& message, const std::string& path) {
  FUZZ_CHECK(message.find(path) != std::string::npos, "a refusal names the file");
  const std::string refused = OwnWords(message);
  FUZZ_CHECK(refused.find("json.exception") == std::string::npos, "a refusal holds no code of the JSON reader");
  FUZZ_CHECK(refused.find(" a object") == std::string::npos && refused.find(" a array") == std::string::npos,
             "a refusal says \"an object\" and \"an array\"");
}

// The input's list of pieces, repeated until it is one past the most any
// board holds: refused by count before a piece is read, whatever the pieces.
void CheckGrownPastThePieceLimit(const Fixture& fixture, const std::string& bytes, bool accepted) {
  engine::Json json = engine::ParseJson(bytes).value;
  if (!json.IsObject()) return;
  const engine::Json* found = json.Find("LevelDataList");
  if (!found || !found->IsArray() || found->size() == 0) return;
  const engine::Json pieces = *found;
  engine::Json& list = json["LevelDataList"];
  while (list.size() <= static_cast<std::size_t>(zu::tarn::game::kMaxLevelPieces))
    list.PushBack(pieces[list.size() % pieces.size()]);
  WriteFile(fixture.path, json.Dump());
  const std::string refused = CheckLevelFile(fixture.path, *fixture.templates).error;
  FUZZ_CHECK(!refused.empty(), "more pieces than any board holds are refused");
  CheckRefusalWords(refused, fixture.path);
  if (accepted)
    FUZZ_CHECK(refused.find("no board holds more than") != std::string::npos, "the refusal says why: the count");
}

// An accepted text stretched to one byte past the size limit is refused
// unread (the level checker's test reads one at the limit). The stretch is a
// hole in the file, so it costs no writing.
void CheckPaddedPastTheSizeLimit(const Fixture& fixture, const std::string& bytes) {
  if (bytes.size() > zu::tarn::game::kMaxLevelFileBytes) return;
  WriteFile(fixture.path, bytes);
  std::error_code error;
  std::filesystem::resize_file(fixture.path, zu::tarn::game::kMaxLevelFileBytes + 1, error);
  FUZZ_CHECK(!error, "the scratch file stretches");
  const std::string refused = CheckLevelFile(fixture.path, *fixture.templates).error;
  FUZZ_CHECK(refused.find("larger than 4 MiB") != std::string::npos, "a file past the size limit is refused");
  CheckRefusalWords(refused, fixture.path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFile(fixture.path, bytes);

  const auto read = CheckLevelFile(fixture.path, *fixture.templates);
  const std::string& refused = read.error;
  FUZZ_CHECK(read.ok == refused.empty(), "a refusal says why, an acceptance says nothing");
  if (std::hash<std::string>{}(bytes) % kGrowEvery == 0) CheckGrownPastThePieceLimit(fixture, bytes, refused.empty());
  if (!refused.empty()) {
    CheckRefusalWords(refused, fixture.path);
    return 0;
  }
  FUZZ_CHECK(read.value.has_value(), "an accepted level hands back its record");
  const zu::tarn::game::WrapperLevelData& level = *read.value;
  FUZZ_CHECK(LevelFaults(level, *fixture.templates).empty(), "an accepted level breaks no rule");
  CheckPaddedPastTheSizeLimit(fixture, bytes);

  const engine::Json exported = ToJson(level);
  WriteFile(fixture.path, exported.Dump());
  const auto again = CheckLevelFile(fixture.path, *fixture.templates);
  FUZZ_CHECK(again.ok && again.error.empty() && again.value, "an exported level reads back");
  const engine::Json reexported = ToJson(*again.value);
  FUZZ_CHECK(reexported == exported, "an exported level reads back the same");
  return 0;
}
