#include "game/state/game_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/services/app_info.h"
#include "game/state/level_data_json.h"
#include "game/state/level_names.h"

namespace zu::tarn::game {
namespace {

// Stored levels 2 to 23 play the file one below their number: the first pass
// through the levels starts with the tutorial file instead of file 0001.
constexpr int kFirstShiftedLevel = 2;
constexpr int kLastShiftedLevel = 23;

}  // namespace

GameModel::GameModel(const engine::Services& services)
    : GameModel(*services.prefs, engine::AppInfo::DataFolder(services)) {}

GameModel::GameModel(engine::Preferences& store, std::string dataFolder)
    : BaseGameModel(store), _dataFolder(std::move(dataFolder)) {
  prefs().SetInt(prefKey_Tutorial, StoredWithin(prefKey_Tutorial, 0, 0, kTutorialOver));
  prefs().SetInt(prefKey_Level, StoredWithin(prefKey_Level, 1, 1, kMaxStoredLevel));
  SetTotalMoney(StoredWithin(prefKey_TotalMoney, 1000, 0, kMaxCoins));
  SetMoney(StoredWithin(prefKey_Money, 0, 0, kMaxCoins));
  SetTotalLevel(StoredWithin(prefKey_TotalLevel, 23, 1, kMaxStoredLevel));
  SetScore(StoredWithin(prefKey_Score, 0, 0, kMaxCoins));
  SetImageSetCount(StoredOr(prefKey_ImageSetCount, 5));
}

int GameModel::StoredWithin(const std::string& key, int fallback, int low, int high) const {
  const int stored = StoredOr(key, fallback);
  const int bounded = std::clamp(stored, low, high);
  if (bounded != stored)
    engine::ReportToUser("preference " + key + " " + std::to_string(stored) + " is outside " + std::to_string(low) +
                         ".." + std::to_string(high) + "; " + std::to_string(bounded) + " is used");
  return bounded;
}

std::string GameModel::GetLevelFilePath(int levelID) const {
  const int storedLevel = Level();
  const bool shifted = storedLevel >= kFirstShiftedLevel && storedLevel <= kLastShiftedLevel;
  const std::int64_t adjusted = shifted ? std::int64_t{levelID} - 1 : levelID;
  const auto fileNumber =
      adjusted == 1 ? std::int64_t{1} : static_cast<std::int64_t>(std::floor(static_cast<double>(adjusted) / jsonSize));
  return engine::JoinPath(DataFolder(), "LevelDatas/" + LevelFileName(fileNumber, storedLevel == 1));
}

std::optional<WrapperLevelData> GameModel::GetLevelData(int levelID) const {
  // Quiet by design: the level start reports a missing level itself.
  auto loaded = framework::io::FileSystem::Load<WrapperLevelData>(GetLevelFilePath(levelID), kMaxLevelFileBytes);
  if (!loaded.ok) return std::nullopt;
  return std::move(loaded.value);
}

std::string GameModel::NumberFormtted(int count) const {
  // Tenths of a thousand, the halfway case away from zero, in integers so
  // that no binary fraction tips a rounding.
  const std::int64_t magnitude = count < 0 ? -std::int64_t{count} : count;
  const std::int64_t tenths = (magnitude + 50) / 100;
  const std::string sign = count < 0 && tenths != 0 ? "-" : "";
  return sign + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "K";
}

}  // namespace zu::tarn::game
