/*
 * Settles the stored settings at construction and carries out each later write.
 */
#include "game/framework/game/base_game_model.h"

namespace zu::tarn::framework::game {

BaseGameModel::BaseGameModel(engine::Preferences& prefs) : prefs_(prefs) {
  SetIsMusicOn(StoredOr(prefKey_IsMusicOn, true));
  SetIsSoundOn(StoredOr(prefKey_IsSoundOn, true));
  SetIsHapticOn(StoredOr(prefKey_IsHapticOn, true));
  SetIsJoystickOn(StoredOr(prefKey_IsJoystickOn, true));
  SetIsAdminOn(StoredOr(prefKey_IsAdminOn, false));
}

void BaseGameModel::WriteBool(const std::string& key, bool value) {
  // Stored before notifying, so a listener that calls the getter already reads the new value.
  prefs_.SetInt(key, value ? 1 : 0);
  OnPropertyChanged(key);
}

}  // namespace zu::tarn::framework::game
