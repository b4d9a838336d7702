// The preference file reader on any bytes: never a crash or a sanitizer
// report; a file it cannot use is kept aside byte for byte, never lost; one
// it takes writes back to the same values; and the game model brings every
// stored value it reads into its range.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/memory_file_layer.h"
#include "game/state/game_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  const std::string path = "prefs.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto files = std::make_shared<fuzzing::MemoryFileLayer>();
  files->files[path] = bytes;

  const engine::PrefsFileLoad load = engine::LoadPrefsFile(*files, path);
  if (!files->Exists(path)) {
    FUZZ_CHECK(load.values.empty(), "a file kept aside gives no values");
    FUZZ_CHECK(files->files.count(path + ".corrupt-1") && files->files[path + ".corrupt-1"] == bytes,
               "an unusable file is kept aside whole");
  } else {
    FUZZ_CHECK(engine::WritePrefsFile(*files, path, load.values).empty(), "the values write back");
    FUZZ_CHECK(engine::LoadPrefsFile(*files, path).values == load.values, "the values read back the same");
  }

  files->files = {{path, bytes}};
  const auto prefs = engine::Preferences::OpenFile(path, files);
  const zu::tarn::game::GameModel model(*prefs);
  FUZZ_CHECK(model.Level() >= 1 && model.Level() <= zu::tarn::game::kMaxStoredLevel, "the level is in range");
  FUZZ_CHECK(model.TotalLevel() >= 1 && model.TotalLevel() <= zu::tarn::game::kMaxStoredLevel,
             "the level count is in range");
  FUZZ_CHECK(model.Money() >= 0 && model.Money() <= zu::tarn::game::kMaxCoins, "the coins are in range");
  FUZZ_CHECK(model.TotalMoney() >= 0 && model.TotalMoney() <= zu::tarn::game::kMaxCoins, "the total is in range");
  return 0;
}
