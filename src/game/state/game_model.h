#pragma once
// The persistent game state (level, tutorial progress, coins, counters and the
// framework's settings) on the preference store, and the door to the level
// files. Every get reads the store, every set writes it at once; the model
// keeps no copy.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/services/app_info.h"
#include "game/framework/game/base_game_model.h"
#include "game/framework/io/file_system.h"
#include "game/state/coin_limit.h"
#include "game/state/level_data.h"
#include "game/state/level_data_json.h"

namespace zu::tarn::game {

// The stored `Tutorial` value once the first level's tutorial is over (1 to 4
// are its steps).
inline constexpr int kTutorialOver = 5;
// A stored value at which a step of the tutorial is under way.
constexpr bool IsTutorialStep(int tutorial) { return tutorial >= 1 && tutorial < kTutorialOver; }

// What a stored value may be; a value outside is brought back into range when
// the model starts, so that sums of coins and the next level number stay far
// from overflowing (the coins' limit, kMaxCoins, is in coin_limit.h).
inline constexpr int kMaxStoredLevel = 100000;

namespace detail {
// The model's own keys live in a base listed before BaseGameModel so they are
// set before the settings are written back, the order construction promises.
struct GameModelKeys {
  const int jsonSize = 1;  // how many level numbers share one file
  const std::string prefKey_Tutorial = "Tutorial";
  const std::string prefKey_Level = "Level";
  const std::string prefKey_TotalMoney = "TotalMoney";
  const std::string prefKey_Money = "Money";
  const std::string prefKey_TotalLevel = "TotalLevel";
  const std::string prefKey_Score = "Score";
  const std::string prefKey_ImageSetCount = "ImageSetCount";
};
}  // namespace detail

class GameModel : private detail::GameModelKeys, public framework::game::BaseGameModel {
 public:
  // On the store and the data folder of the runtime that lent `services`.
  explicit GameModel(const engine::Services& services);
  // Writes every key back: its stored value, or its default when absent.
  // Level files are read and written under `dataFolder` (empty: the working
  // folder, as for a runtime with no data folder).
  explicit GameModel(engine::Preferences& prefs, std::string dataFolder = {});

  // No notification for these two.
  int Tutorial() const { return prefs().GetInt(prefKey_Tutorial); }
  void SetTutorial(int value) { prefs().SetInt(prefKey_Tutorial, value); }
  int Level() const { return prefs().GetInt(prefKey_Level); }
  void SetLevel(int value) { prefs().SetInt(prefKey_Level, value); }

  int TotalMoney() const { return prefs().GetInt(prefKey_TotalMoney); }
  void SetTotalMoney(int value) { WriteInt(prefKey_TotalMoney, value); }
  int Money() const { return prefs().GetInt(prefKey_Money); }
  void SetMoney(int value) { WriteInt(prefKey_Money, value); }
  int TotalLevel() const { return prefs().GetInt(prefKey_TotalLevel); }
  void SetTotalLevel(int value) { WriteInt(prefKey_TotalLevel, value); }
  int Score() const { return prefs().GetInt(prefKey_Score); }
  void SetScore(int value) { WriteInt(prefKey_Score, value); }
  int ImageSetCount() const { return prefs().GetInt(prefKey_ImageSetCount); }
  void SetImageSetCount(int value) { WriteInt(prefKey_ImageSetCount, value); }

  // The level file for a level number (already wrapped into 1..TotalLevel),
  // chosen together with the stored Level. Read and parsed anew on each call;
  // nothing when the file is missing, empty, unreadable or not a level record.
  std::optional<WrapperLevelData> GetLevelData(int levelID) const;
  // The full path GetLevelData reads, for callers that report a failure.
  std::string GetLevelFilePath(int levelID) const;

  // Writes `gameLevels` as "LevelDatas/<fileName>.json" under the data folder.
  // False (with the reason logged, and put in `error` if given) when it could
  // not be written.
  template <class T>
  bool SaveData(const std::string& fileName, const T& gameLevels, std::string* error = nullptr) const;

  // count / 1000 with one decimal and a "K": 1500 gives "1.5K". The decimal
  // separator is always a point, whatever the device's locale.
  std::string NumberFormtted(int count) const;

 private:
  void WriteInt(const std::string& key, int value) {
    prefs().SetInt(key, value);
    OnPropertyChanged(key);
  }
  int StoredOr(const std::string& key, int fallback) const {
    return prefs().HasKey(key) ? prefs().GetInt(key) : fallback;
  }
  // The stored value (or `fallback`), brought into [low, high] with a word to
  // the player when it was outside.
  int StoredWithin(const std::string& key, int fallback, int low, int high) const;
  const std::string& DataFolder() const { return _dataFolder; }

  std::string _dataFolder;
};

template <class T>
bool GameModel::SaveData(const std::string& fileName, const T& gameLevels, std::string* error) const {
  const std::string path = engine::JoinPath(DataFolder(), "LevelDatas/" + fileName + ".json");
  engine::Log::Info("Save path = " + path);
  const auto saved = framework::io::FileSystem::Save(path, gameLevels);
  if (!saved.ok) engine::Log::Error(saved.error);
  if (!saved.ok && error) *error = saved.error;
  return saved.ok;
}

}  // namespace zu::tarn::game
