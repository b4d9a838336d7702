#pragma once
// The base of an app's interface managers; adds nothing to BaseManager.
#include "game/framework/core/base_manager.h"

namespace zu::tarn::framework::ui {

class BaseUIManager : public core::BaseManager {};

}  // namespace zu::tarn::framework::ui
