// The app's root manager sizes the tween facility and the frame rate.
#include "game/framework/app/base_app_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"

namespace {

// A manager that ignores its messages, since only its creation matters here.
class App : public zu::tarn::framework::app::BaseAppManager {
 public:
  void Receive(const zu::tarn::framework::core::BaseEventArgs&) override {}
};

TEST(BaseAppManagerTest, ItsCreationSetsTheTweenCapacityAndSixtyFramesASecond) {
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  // Both settings start from other values, 5 tweens and 30 frames, so the 1000 and 60 below must
  // come from adding the component.
  rt.tweens().SetCapacity(5, 5);
  rt.time().targetFrameRate = 30;
  rt.world().CreateObject("app").AddComponent<App>();
  EXPECT_EQ(rt.tweens().Capacity(), 1000);
  EXPECT_EQ(rt.time().targetFrameRate, 60);
}

}  // namespace
