#pragma once
// The building blocks every screen of the game's interface is made of: the
// palette, a place on the 1080 x 1920 reference, elements, images, labels,
// buttons and dialog cards. Objects are named after the field they go into,
// so a script or a test can find them by that name.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace interface_parts {

using engine::Color;

// Interface palette.
inline constexpr Color kBarColor{0.08f, 0.1f, 0.16f, 0.85f};
inline constexpr Color kCardColor = Color::Hex(0xf4f1ea);
inline constexpr Color kInkColor = Color::Hex(0x23283a);
inline constexpr Color kMutedInk = Color::Hex(0x8a90a6);
inline constexpr Color kGoColor = Color::Hex(0x2fae62);
inline constexpr Color kOfferColor = Color::Hex(0xf0a020);
inline constexpr Color kRestartColor = Color::Hex(0x2f7fe0);
inline constexpr Color kTickColor = Color::Hex(0x2fae62);
inline constexpr Color kCoinColor = Color::Hex(0xffc83a);
inline constexpr Color kDim{0, 0, 0, 0.6f};
inline constexpr Color kButtonFace = Color::Hex(0x2f3a5c);  // the boosters' and the gear's face
inline constexpr Color kBackground = Color::Hex(0x1b1f2e);  // behind the board, and the screens' ground
// Two faint lights on the ground under the board and the home screen's road,
// a cool one and a warm one, so it is not flat.
inline constexpr Color kGroundGlowCool = Color::Hex(0x3a5fa8, 0.2f);
inline constexpr Color kGroundGlowWarm = Color::Hex(0x8a4a8c, 0.2f);

// Interface coordinates: origin top-left, y down, in reference pixels.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{100, 100};
};

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Place& place);
engine::Image& AddImage(engine::GameObject& o, engine::Sprite sprite, Color color);
engine::Text& AddText(engine::GameObject& o, std::string text, float size, Color color, bool bold = false);
engine::Text& Label(engine::GameObject& parent, const std::string& name, std::string text, const Place& place,
                    float size, Color color, bool bold = false);
engine::Sprite Rounded(float radius = 0.25f);
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           const Place& place, Color color, float fontSize = 56,
                           engine::Handle<engine::Text>* label = nullptr);

// A coin: a gold disc with a rim and a glint, `size` reference pixels across,
// drawn on `o`.
void CoinFace(engine::GameObject& o, float size);
// The round settings button with its gear drawn from shapes.
engine::Button& MakeGearButton(engine::GameObject& parent, const std::string& name, const Place& place);

// A full-screen dimmed panel (catching every touch) with a centred card.
struct Dialog {
  engine::GameObject* panel;
  engine::GameObject* behind;  // at the panel's centre, drawn under the card
  engine::GameObject* card;
  engine::Text* title;
  engine::Text* message;
};
Dialog MakeDialog(engine::GameObject& canvas, const std::string& name, const std::string& title,
                  const std::string& message, float cardHeight);
// The button at row `slot` of a dialog card, counted from the card's bottom.
Place DialogButton(int slot);

// "NAME[i]", the object name of entry i of a list field.
std::string Indexed(const char* name, int i);

}  // namespace interface_parts
