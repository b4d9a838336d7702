/*
 * Builds interface pieces in code, the larger ones from the smaller: Element makes a placed child
 * object, AddImage and AddText put a graphic on an object, and buttons, coins, gears and dialogs
 * are stacks of these. Objects are created in the parent's world. Later children are drawn over
 * earlier ones, so the order of the calls is part of each drawing.
 */
#include "game/ui/interface_parts.h"

#include "engine/core/world.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/press_answer.h"

namespace interface_parts {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;

GameObject& Element(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& o = parent.world().CreateObject(name, &parent);
  auto& rect = o.AddComponent<engine::UIRect>();
  // Both anchors sit on one point, so the element does not stretch with its parent and sizeDelta
  // is its full size.
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return o;
}

engine::Image& AddImage(GameObject& o, Sprite sprite, Color color) {
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

engine::Text& AddText(GameObject& o, std::string text, float size, Color color, bool bold) {
  auto& t = o.AddComponent<engine::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  return t;
}

engine::Text& Label(GameObject& parent, const std::string& name, std::string text, const Place& place, float size,
                    Color color, bool bold) {
  return AddText(Element(parent, name, place), std::move(text), size, color, bold);
}

Sprite Rounded(float radius) {
  Sprite s = Sprite::Of(SpriteShape::RoundedRect);
  s.radius = radius;
  return s;
}

engine::Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                           Color color, float fontSize, engine::Handle<engine::Text>* label) {
  GameObject& o = Element(parent, name, place);
  AddImage(o, Rounded(0.3f), color);
  auto& button = o.AddComponent<engine::Button>();
  AnswerPresses(button);
  engine::Text& text = Label(o, "Label", caption, {.size = place.size}, fontSize, Color::White(), true);
  // Optional: a caller that rewrites the caption later passes a handle to receive it; with null
  // the caption is still built.
  if (label) *label = &text;
  return button;
}

// The parts scale with `size`: at 100 the face is 80 across, leaving a rim of 10, and the glint is
// 24 across, 14 left of and 14 above the middle.
void CoinFace(GameObject& o, float size) {
  AddImage(o, Sprite::Of(SpriteShape::Circle), Color::Hex(0xe0a020));
  AddImage(Element(o, "Face", {.size = {size * 0.8f, size * 0.8f}}), Sprite::Of(SpriteShape::Circle), kCoinColor);
  AddImage(Element(o, "Glint", {.position = {-size * 0.14f, -size * 0.14f}, .size = {size * 0.24f, size * 0.24f}}),
           Sprite::Of(SpriteShape::Circle), Color{1, 1, 1, 0.6f});
}

namespace {

// A gear centred in `icon` (110 x 110): a disc with a hole, square teeth on
// the axes and diamond ones (squares turned a quarter) between.
void GearIcon(GameObject& icon) {
  constexpr Color kSteel = Color::Hex(0xd7dbe6);
  const auto part = [&icon](const std::string& name, engine::Vec2 position, engine::Vec2 size, Sprite sprite,
                            Color color) {
    AddImage(Element(icon, name, {.position = position, .size = size}), std::move(sprite), color);
  };
  // 0.7071 is the cosine of 45 degrees: about 25.5 along both axes puts a diagonal tooth 36 from
  // the centre, like the others.
  constexpr float kReach = 36, kDiagonal = kReach * 0.7071f;
  const engine::Vec2 axes[] = {{0, -kReach}, {kReach, 0}, {0, kReach}, {-kReach, 0}};
  const engine::Vec2 diagonals[] = {
      {kDiagonal, -kDiagonal}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}, {-kDiagonal, -kDiagonal}};
  // Clockwise from the top, even numbers on the axes and odd ones between: i = 1 makes Tooth[2] at
  // the right and Tooth[3] at the lower right.
  for (int i = 0; i < 4; ++i) {
    part(Indexed("Tooth", 2 * i), axes[i], {26, 26}, Rounded(0.2f), kSteel);
    part(Indexed("Tooth", 2 * i + 1), diagonals[i], {36, 36}, Sprite::Of(SpriteShape::Diamond), kSteel);
  }
  // Drawn after the teeth to cover their inner ends: an axis tooth reaches 36 + 13 = 49 from the
  // centre and the wheel 37, so 12 shows. The hole is a disc in the button face's colour, not a
  // cut-out, so it has to match what lies behind the gear.
  part("Wheel", {0, 0}, {74, 74}, Sprite::Of(SpriteShape::Circle), kSteel);
  part("Hole", {0, 0}, {30, 30}, Sprite::Of(SpriteShape::Circle), kButtonFace);
}

}  // namespace

engine::Button& MakeGearButton(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& o = Element(parent, name, place);
  AddImage(o, Sprite::Of(SpriteShape::Circle), kBarColor);
  auto& button = o.AddComponent<engine::Button>();
  AnswerPresses(button);
  // 24 smaller than the button, which leaves a rim of 12 all round.
  GameObject& face = Element(o, "Face", {.size = {place.size.x - 24, place.size.y - 24}});
  button.targetGraphic = &AddImage(face, Sprite::Of(SpriteShape::Circle), kButtonFace);
  // The icon keeps this size whatever `place` asks for, so the button must be large enough to hold
  // it.
  GearIcon(Element(face, "Icon", {.size = {110, 110}}));
  return button;
}

Dialog MakeDialog(GameObject& canvas, const std::string& name, const std::string& title, const std::string& message,
                  float cardHeight) {
  engine::Panel& panel = engine::Panel::Create(canvas, name, kDim);
  // Created before the card, so whatever is put in it is drawn under the card.
  GameObject& behind = Element(panel.gameObject(), "Behind", {.size = {0, 0}});
  GameObject& card = Element(panel.gameObject(), "Card", {.size = {860, cardHeight}});
  AddImage(card, Rounded(0.08f), kCardColor).blocksTouches = true;
  engine::Text& titleText =
      Label(card, "Title", title, {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 60}, .size = {780, 110}},
            84, kInkColor, true);
  engine::Text& messageText =
      Label(card, "Message", message,
            {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 180}, .size = {780, 70}}, 44, kMutedInk);
  panel.gameObject().SetActive(false);
  return {&panel.gameObject(), &behind, &card, &titleText, &messageText};
}

// The button at row `slot` of a dialog card, counted from the card's bottom.
Place DialogButton(int slot) {
  // Rows are 170 apart, a height of 140 and a gap of 30: slot 0 ends 60 above the card's bottom,
  // slot 1 at 230 and slot 2 at 400. The card's height must leave room for the rows used.
  return {.anchor = {0.5f, 1},
          .pivot = {0.5f, 1},
          .position = {0, -60.f - 170.f * static_cast<float>(slot)},
          .size = {640, 140}};
}

std::string Indexed(const char* name, int i) {
  std::string s(name);
  s += '[';
  s += std::to_string(i);
  s += ']';
  return s;
}

}  // namespace interface_parts
