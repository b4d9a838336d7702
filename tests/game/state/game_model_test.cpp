/*
 * Checks that the game model is a thin layer over the integer preference store. Building a model
 * fills in missing keys and pulls stored values back into range; after that each getter and setter
 * goes straight to the store, with no range check. The tests therefore write through one side and
 * read through the other, comparing the model with the preferences. Two tables of member pointers
 * let the same checks run over the integer and the on/off properties, and the last tests cover the
 * change notifications that setters send.
 */
#include "game/state/game_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace {

using zu::tarn::framework::core::BaseModel;
using zu::tarn::framework::core::PropertyChangedEventArgs;
using zu::tarn::game::GameModel;
using Values = std::map<std::string, int>;

class GameModelTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  // Refers to the runtime's own store, so the runtime has to be declared first. What a model
  // writes shows up here at once.
  engine::Preferences& prefs = rt.prefs();
};

// Compared with the whole store, so a key added to or dropped from the model's defaults has to be
// changed here too.
const Values kFirstLaunch = {
    {"Tutorial", 0},    {"Level", 1},      {"TotalMoney", 1000}, {"Money", 0},
    {"TotalLevel", 23}, {"Score", 0},      {"ImageSetCount", 5}, {"IsMusicOn", 1},
    {"IsSoundOn", 1},   {"IsHapticOn", 1}, {"IsJoystickOn", 1},  {"IsAdminOn", 0},
};

TEST_F(GameModelTest, FirstLaunchWritesEveryKeyWithItsDefault) {
  GameModel model(rt.world().services());  // on the runtime's store
  EXPECT_EQ(prefs.values(), kFirstLaunch);
}

TEST_F(GameModelTest, ConstructionKeepsStoredValuesAndASecondOneChangesNothing) {
  // Apart from IsSoundOn, each value differs from its first-launch default, so an overwritten key
  // would show. TotalMoney 0 matters most: a stored zero must not be taken for a missing key and
  // turned into 1000.
  const Values stored = {
      {"Tutorial", 5},    {"Level", 31},     {"TotalMoney", 0},    {"Money", 9},
      {"TotalLevel", 40}, {"Score", 123},    {"ImageSetCount", 2}, {"IsMusicOn", 0},
      {"IsSoundOn", 1},   {"IsHapticOn", 0}, {"IsJoystickOn", 0},  {"IsAdminOn", 1},
  };
  for (const auto& [key, value] : stored) prefs.SetInt(key, value);
  GameModel first(prefs);
  EXPECT_EQ(prefs.values(), stored);
  GameModel second(prefs);
  EXPECT_EQ(prefs.values(), stored);
}

TEST_F(GameModelTest, StoredValuesOutOfRangeAreBroughtBackWithAWordToThePlayer) {
  // All cases share one store. Each leaves its key in range, so the next model has only its own
  // case to report.
  const struct {
    const char* key;
    int stored, kept;
  } cases[] = {
      {"Level", 2147483647, zu::tarn::game::kMaxStoredLevel},
      {"Level", -5, 1},
      {"Level", 0, 1},
      {"TotalMoney", 2147483647, zu::tarn::game::kMaxCoins},
      {"TotalMoney", -7, 0},
      {"Tutorial", 9, zu::tarn::game::kTutorialOver},
      {"TotalLevel", 0, 1},
      {"Money", -1, 0},
      {"Score", 2147483647, zu::tarn::game::kMaxCoins},
      {"TotalMoney", 1960, 1960},  // in range: untouched, and nothing said
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    prefs.SetInt(c.key, c.stored);
    ::testing::internal::CaptureStderr();
    GameModel model(prefs);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.GetInt(c.key), c.kept);
    if (c.stored == c.kept)
      EXPECT_TRUE(told.empty()) << told;
    else
      EXPECT_NE(told.find("preference " + std::string(c.key) + " " + std::to_string(c.stored) + " is outside"),
                std::string::npos)
          << told;
  }
}

TEST_F(GameModelTest, OnlyAStoredOneReadsTrueAndConstructionRewritesOthersAsZero) {
  GameModel model(prefs);
  // The older model reads the store afresh, so it sees 7 at once and answers false. Only the
  // building of a new model turns that 7 into 0; it is not rounded to 1.
  for (const int stored : {7, -1, 2, 0}) {
    SCOPED_TRACE(stored);
    prefs.SetInt("IsSoundOn", stored);
    EXPECT_FALSE(model.IsSoundOn());
    // Built only for what its constructor does to the store.
    GameModel again(prefs);
    EXPECT_EQ(prefs.GetInt("IsSoundOn"), 0);
  }
  prefs.SetInt("IsAdminOn", 1);
  EXPECT_TRUE(model.IsAdminOn());
}

// One row ties a store key to its getter and setter. The key is also the name expected in the
// notification.
struct IntProperty {
  const char* key;
  int (GameModel::*get)() const;
  void (GameModel::*set)(int);
};

const IntProperty kIntProperties[] = {
    {"Tutorial", &GameModel::Tutorial, &GameModel::SetTutorial},
    {"Level", &GameModel::Level, &GameModel::SetLevel},
    {"TotalMoney", &GameModel::TotalMoney, &GameModel::SetTotalMoney},
    {"Money", &GameModel::Money, &GameModel::SetMoney},
    {"TotalLevel", &GameModel::TotalLevel, &GameModel::SetTotalLevel},
    {"Score", &GameModel::Score, &GameModel::SetScore},
    {"ImageSetCount", &GameModel::ImageSetCount, &GameModel::SetImageSetCount},
};

// The same row for on/off properties, which the store holds as the integers 0 and 1.
struct BoolProperty {
  const char* key;
  bool (GameModel::*get)() const;
  void (GameModel::*set)(bool);
};

const BoolProperty kBoolProperties[] = {
    {"IsMusicOn", &GameModel::IsMusicOn, &GameModel::SetIsMusicOn},
    {"IsSoundOn", &GameModel::IsSoundOn, &GameModel::SetIsSoundOn},
    {"IsHapticOn", &GameModel::IsHapticOn, &GameModel::SetIsHapticOn},
    {"IsJoystickOn", &GameModel::IsJoystickOn, &GameModel::SetIsJoystickOn},
    {"IsAdminOn", &GameModel::IsAdminOn, &GameModel::SetIsAdminOn},
};

TEST_F(GameModelTest, EveryPropertyReadsAndWritesTheStoreDirectly) {
  GameModel model(prefs);
  for (const auto& p : kIntProperties) {
    SCOPED_TRACE(p.key);
    (model.*p.set)(4321);
    // Setters do not clamp: Tutorial takes 4321 here, though a stored 9 is lowered when a model is
    // built.
    EXPECT_EQ(prefs.GetInt(p.key), 4321);
    prefs.SetInt(p.key, -8);
    EXPECT_EQ((model.*p.get)(), -8);
    prefs.DeleteKey(p.key);
    // With the key gone the getter gives 0, not the first-launch default: TotalMoney reads 0 here,
    // not 1000.
    EXPECT_EQ((model.*p.get)(), 0);
  }
  for (const auto& p : kBoolProperties) {
    SCOPED_TRACE(p.key);
    (model.*p.set)(false);
    // False goes first, so the 1 expected below can only come from the second write.
    EXPECT_EQ(prefs.GetInt(p.key), 0);
    (model.*p.set)(true);
    EXPECT_EQ(prefs.GetInt(p.key), 1);
    EXPECT_TRUE((model.*p.get)());
    prefs.DeleteKey(p.key);
    EXPECT_FALSE((model.*p.get)());
  }
}

// A listener with a member function, for the subscription form that takes an object and a method.
// It keeps the names in order of arrival and the last sender.
struct Recorder {
  std::vector<std::string> names;
  const BaseModel* sender = nullptr;
  void On(BaseModel& model, const PropertyChangedEventArgs& e) {
    sender = &model;
    names.push_back(e.propertyName);
  }
};

TEST_F(GameModelTest, SetsNotifyWithThePropertyNameExceptLevelAndTutorial) {
  GameModel model(prefs);
  Recorder recorder;
  model.AddPropertyChanged(&recorder, &Recorder::On);
  for (const auto& p : kIntProperties) {
    SCOPED_TRACE(p.key);
    // Emptied for each property, so the comparison also catches a setter that notifies twice.
    recorder.names.clear();
    (model.*p.set)((model.*p.get)());  // the same value still writes and notifies
    // These two setters write to the store without telling listeners, so code that shows either
    // value must not wait for a notification.
    const bool silent = std::string(p.key) == "Level" || std::string(p.key) == "Tutorial";
    EXPECT_EQ(recorder.names, silent ? std::vector<std::string>{} : std::vector<std::string>{p.key});
  }
  for (const auto& p : kBoolProperties) {
    SCOPED_TRACE(p.key);
    recorder.names.clear();
    (model.*p.set)(false);
    EXPECT_EQ(recorder.names, std::vector<std::string>{p.key});
  }
  // Listeners are handed the model itself, not a copy.
  EXPECT_EQ(recorder.sender, &model);
}

TEST_F(GameModelTest, ListenersRunInSubscriptionOrderAndCanBeRemoved) {
  GameModel model(prefs);
  std::vector<std::string> calls;
  // The returned token is what removes a lambda later, as a lambda cannot be named again the way
  // an object and method can.
  const auto first = model.AddPropertyChanged(
      [&](BaseModel&, const PropertyChangedEventArgs& e) { calls.push_back("first " + e.propertyName); });
  Recorder member;
  model.AddPropertyChanged(&member, &Recorder::On);
  model.AddPropertyChanged(
      [&](BaseModel&, const PropertyChangedEventArgs& e) { calls.push_back("last " + e.propertyName); });

  model.SetMoney(3);
  // This list holds only the two lambdas' calls; the member listener keeps its own.
  EXPECT_EQ(calls, (std::vector<std::string>{"first Money", "last Money"}));
  EXPECT_EQ(member.names, std::vector<std::string>{"Money"});

  calls.clear();
  EXPECT_TRUE(model.RemovePropertyChanged(first));
  // A token works once: removing it again changes nothing and returns false.
  EXPECT_FALSE(model.RemovePropertyChanged(first));
  EXPECT_TRUE(model.RemovePropertyChanged(&member, &Recorder::On));
  model.SetScore(1);
  EXPECT_EQ(calls, std::vector<std::string>{"last Score"});
  // Still only Money from before the removal: the list was not cleared, so a Score here would mean
  // the member listener was still subscribed.
  EXPECT_EQ(member.names, std::vector<std::string>{"Money"});
}

}  // namespace
