// The preference file reader on any bytes: never a crash or a sanitizer
// report; a file it cannot use at all (not an object, past a limit) is kept
// aside byte for byte and gives no values; one with unusable entries keeps
// every usable value (of a key given twice, the last), gives none for the
// rest, and is copied aside byte for byte; what it takes writes back to the
// same values; and the game model brings every stored value it reads into
// its range. Each input is read with the game's limits and with tiny ones,
// so the limits are met by small inputs too.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/memory_file_layer.h"
#include "game/state/game_model.h"

namespace {

using Json = nlohmann::json;

// What the file should give, told by the library's own reader of whole
// documents: it keeps the last of a key given twice.
struct Expected {
  bool usable = false;  // an object within the limits
  bool repaired = false;
  std::map<std::string, int> values;
};

Expected Expect(const std::string& bytes, const engine::PrefsFileLimits& limits) {
  Expected e;
  std::size_t entries = 0;
  const Json::parser_callback_t count = [&entries](int depth, Json::parse_event_t event, Json&) {
    if (depth == 1 && event == Json::parse_event_t::key) ++entries;
    return true;
  };
  const Json json = Json::parse(bytes, count, /*allow_exceptions=*/false);
  // The library takes a NUL byte for the end of the text: a save never holds one.
  const bool nul = bytes.find('\0') != std::string::npos;
  if (bytes.size() > limits.maxBytes || nul || json.is_discarded() || !json.is_object() || entries > limits.maxKeys)
    return e;
  e.usable = true;
  e.repaired = entries != json.size();
  for (const auto& [key, value] : json.items()) {
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (fits)
      e.values[key] = value.get<int>();
    else
      e.repaired = true;
  }
  return e;
}

void CheckLoad(const std::string& bytes, const engine::PrefsFileLimits& limits, bool writeBack) {
  const std::string path = "prefs.json";
  const std::string aside = path + ".corrupt-1";
  fuzzing::MemoryFileLayer files;
  files.files[path] = bytes;
  const Expected expected = Expect(bytes, limits);

  const engine::PrefsFileLoad load = engine::LoadPrefsFile(files, path, limits);
  FUZZ_CHECK(load.writable, "a file that cannot be used is kept aside");
  if (!expected.usable) {
    FUZZ_CHECK(load.values.empty(), "a file kept aside gives no values");
    FUZZ_CHECK(!files.Exists(path), "a file that cannot be used goes aside whole");
    FUZZ_CHECK(files.files.count(aside) && files.files[aside] == bytes, "an unusable file is kept aside whole");
    return;
  }
  FUZZ_CHECK(load.values == expected.values, "every usable value is kept, and only those");
  FUZZ_CHECK(load.repaired == expected.repaired, "a file is repaired exactly when an entry cannot be used");
  FUZZ_CHECK(files.files[path] == bytes, "the file stays until the store writes over it");
  if (expected.repaired)
    FUZZ_CHECK(files.files.count(aside) && files.files[aside] == bytes, "a repaired file is copied aside whole");
  else
    FUZZ_CHECK(!files.Exists(aside), "a file used whole is not copied");
  // What the game's limits let in, the store can always write back.
  if (!writeBack) return;
  FUZZ_CHECK(engine::WritePrefsFile(files, path, load.values).written.ok, "the values write back");
  const engine::PrefsFileLoad again = engine::LoadPrefsFile(files, path, limits);
  FUZZ_CHECK(again.values == load.values && !again.repaired, "the values read back the same, whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  const std::string path = "prefs.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckLoad(bytes, {}, /*writeBack=*/true);
  CheckLoad(bytes, {.maxBytes = 64, .maxKeys = 4}, /*writeBack=*/false);

  auto files = std::make_shared<fuzzing::MemoryFileLayer>();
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
