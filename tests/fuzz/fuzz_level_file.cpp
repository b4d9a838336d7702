// The level file reader and the rule every built level meets, on any bytes:
// never a crash, a hang or a sanitizer report; a refusal always says why;
// and what is accepted is what the level maker's export writes back.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fuzz/fuzz_check.h"
#include "game/board/level_file_check.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_data_json.h"

namespace {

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

// Held in a static local by the target, so the runtime and the templates are loaded once per
// process and not for every input.
struct Fixture {
  Fixture() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::RuntimeOptions options;
    options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    runtime = std::make_unique<engine::Runtime>(options, nullptr, std::make_unique<engine::Preferences>());
    templates = LoadWrapperContainerItem();
    FUZZ_CHECK(!templates->DraggableItemContainers.empty(), "the shipped container templates load");
  }
  ~Fixture() { std::filesystem::remove(path); }
  std::unique_ptr<engine::Runtime> runtime;
  std::shared_ptr<const WrapperContainerItem> templates;
  const std::string path = ScratchFile();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  WriteFile(fixture.path, std::string(reinterpret_cast<const char*>(data), size));

  zu::tarn::game::WrapperLevelData level;
  // An empty string means accepted; `level` is used only after that.
  const std::string refused = CheckLevelFile(fixture.path, *fixture.templates, &level);
  if (!refused.empty()) {
    FUZZ_CHECK(refused.find(fixture.path) != std::string::npos, "a refusal names the file");
    return 0;
  }
  FUZZ_CHECK(LevelFaults(level, *fixture.templates).empty(), "an accepted level breaks no rule");

  nlohmann::ordered_json exported = level;
  WriteFile(fixture.path, exported.dump());
  zu::tarn::game::WrapperLevelData again;
  FUZZ_CHECK(CheckLevelFile(fixture.path, *fixture.templates, &again).empty(), "an exported level reads back");
  // Compares the two exports and not the input bytes, which may differ in spacing and still hold
  // the same level.
  nlohmann::ordered_json reexported = again;
  FUZZ_CHECK(reexported == exported, "an exported level reads back the same");
  return 0;
}
