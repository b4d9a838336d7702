#pragma once
// The few interface pieces the simulated SDKs draw with: a canvas of their
// own above the game, boxes, captions and buttons, in reference pixels.
// Objects are named so that scripts and tests can press them by name.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine::sdk_widgets {

inline constexpr Color kCard = Color::Hex(0xffffff);
inline constexpr Color kInk = Color::Hex(0x202124);
inline constexpr Color kAccent = Color::Hex(0x1a73e8);
inline constexpr Color kDim{0, 0, 0, 0.6f};

// A persistent root canvas that covers the whole screen, drawn over every
// canvas of the game.
GameObject& OverlayCanvas(World& world, const std::string& name, int sortOrder);

struct Place {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};
};
GameObject& Box(GameObject& parent, const std::string& name, const Place& place);
// A text filling `parent`'s rect.
Text& Caption(GameObject& parent, const std::string& name, std::string text, float fontSize, Color color,
              bool bold = false);
Button& TextButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                   Color color);

}  // namespace engine::sdk_widgets
