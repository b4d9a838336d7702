#pragma once
// The base of an app's game managers; adds nothing to BaseManager.
#include "game/framework/core/base_manager.h"

namespace zu::tarn::framework::game {

class BaseGameManager : public core::BaseManager {};

}  // namespace zu::tarn::framework::game
