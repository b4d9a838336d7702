#pragma once
// A list of sprites set in the scene, for code that picks one by index.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace zu::tarn::framework::utility {

class WrapperSprite : public engine::Component {
 public:
  std::vector<engine::Sprite> Sprites;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace zu::tarn::framework::utility
