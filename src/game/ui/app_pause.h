#pragma once
// The pause the platform asks for while the app is hidden (a window that lost
// focus or was minimised, a page in the background): scaled time stands still
// until the app is shown again or the player presses the pause veil. It lives
// on a persistent object, as the social SDK's hide-app callback, which drives
// it, outlives the launch scene that hands the callback over.
//
// The settings panel's own pause is another matter: it holds time at 0 while
// the panel is open, whatever this pause does.
#include "engine/core/component.h"

namespace engine {
class World;
}

class AppPause : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AppPause";

  // The world's one, made (persistent) on first use.
  static AppPause& Ensure(engine::World& world);

  bool paused() const { return paused_; }
  // The hide-app callback: hidden pauses, shown resumes.
  void AppShown(bool shown);
  // Scaled time runs again; nothing when not paused.
  void Resume();

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  bool paused_ = false;
};
