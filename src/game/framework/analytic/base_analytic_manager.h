#pragma once
// The base of an app's analytics managers; adds nothing to BaseManager.
#include "game/framework/core/base_manager.h"

namespace zu::tarn::framework::analytic {

class BaseAnalyticManager : public core::BaseManager {};

}  // namespace zu::tarn::framework::analytic
