#pragma once
// The framework's game model: five on/off settings kept in the preference
// store as 1 or 0. Every get reads the store and every set writes it at once
// and notifies; the model keeps no copy.
#include <string>

#include "engine/prefs/preferences.h"
#include "game/framework/core/base_model.h"

namespace zu::tarn::framework::game {

class BaseGameModel : public core::BaseModel {
 public:
  bool IsMusicOn() const { return ReadBool(prefKey_IsMusicOn); }
  void SetIsMusicOn(bool value) { WriteBool(prefKey_IsMusicOn, value); }
  bool IsSoundOn() const { return ReadBool(prefKey_IsSoundOn); }
  void SetIsSoundOn(bool value) { WriteBool(prefKey_IsSoundOn, value); }
  bool IsHapticOn() const { return ReadBool(prefKey_IsHapticOn); }
  void SetIsHapticOn(bool value) { WriteBool(prefKey_IsHapticOn, value); }
  bool IsJoystickOn() const { return ReadBool(prefKey_IsJoystickOn); }
  void SetIsJoystickOn(bool value) { WriteBool(prefKey_IsJoystickOn, value); }
  bool IsAdminOn() const { return ReadBool(prefKey_IsAdminOn); }
  void SetIsAdminOn(bool value) { WriteBool(prefKey_IsAdminOn, value); }

 protected:
  // Writes every setting back: its stored value, or its default (on, except
  // IsAdminOn) when the key is absent.
  explicit BaseGameModel(engine::Preferences& prefs);

  engine::Preferences& prefs() const { return prefs_; }
  // True only for a stored 1; an absent key reads 0.
  bool ReadBool(const std::string& key) const { return prefs_.GetInt(key) == 1; }
  // Stores 1 or 0 and notifies with the key, which is also the property name.
  void WriteBool(const std::string& key, bool value);

  const std::string prefKey_IsMusicOn = "IsMusicOn";
  const std::string prefKey_IsSoundOn = "IsSoundOn";
  const std::string prefKey_IsHapticOn = "IsHapticOn";
  const std::string prefKey_IsJoystickOn = "IsJoystickOn";
  const std::string prefKey_IsAdminOn = "IsAdminOn";

 private:
  bool StoredOr(const std::string& key, bool fallback) const { return prefs_.HasKey(key) ? ReadBool(key) : fallback; }

  engine::Preferences& prefs_;
};

}  // namespace zu::tarn::framework::game
