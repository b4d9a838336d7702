#pragma once
// A panel: an image that blocks touches, usually a full-screen backdrop or
// the blocker behind a tutorial or a dialog.
#include <string>

#include "engine/ui/image.h"

namespace engine {

class GameObject;

class Panel : public Image {
 public:
  Panel() { blocksTouches = true; }

  // A new child of `parent` stretched over the whole screen.
  static Panel& Create(GameObject& parent, std::string name, Color color = Color{0, 0, 0, 0.6f});
};

}  // namespace engine
