/*
 * Fills a world with a demo: a row of bobbing pieces, a spinning star and a canvas with a title, a
 * counter and a button. The scene is built in one pass, and from then on the endless tweens and
 * the click callback keep it moving. Each click raises the count, rewrites the counter, pops the
 * button and throws a burst from the star's place.
 */
#include "app/showcase_scene.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/particles/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace blockfuze::app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vec2;
using engine::Vec3;

const Color kPalette[] = {Color::Hex(0x2f7fe0), Color::Hex(0xf0a020), Color::Hex(0x20b890), Color::Hex(0xf5e050),
                          Color::Hex(0xd070b0)};
// Shares its index with kPalette, so entry i of both describes piece i; the loop that builds the
// pieces needs five in each.
const SpriteShape kSymbols[] = {SpriteShape::Circle, SpriteShape::Triangle, SpriteShape::Square, SpriteShape::Diamond,
                                SpriteShape::Star};

GameObject& UiElement(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = parent.world().CreateObject(name, &parent);
  auto& rect = o.AddComponent<engine::UIRect>();
  // With both anchors on one point the rect does not stretch, so sizeDelta is the element's full
  // size.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

engine::Text& AddText(GameObject& o, std::string text, float size, bool bold = false) {
  auto& t = o.AddComponent<engine::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.bold = bold;
  return t;
}

}  // namespace

void BuildShowcaseScene(engine::World& world) {
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetPosition({0, 0, -1});
  cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;

  // A row of pieces in the five goal colours, each with its own symbol.
  for (int i = 0; i < 5; ++i) {
    GameObject& piece = world.CreateObject("Piece" + std::to_string(i));
    // The row is centred on x 0: piece 0 stands at -2.2, piece 2 at 0 and piece 4 at 2.2.
    piece.SetPosition({-2.2f + 1.1f * i, 0.6f, 0});
    auto& body = piece.AddComponent<engine::SpriteRenderer>(Sprite::Of(SpriteShape::RoundedRect), kPalette[i], 0);
    body.size = {0.95f, 0.95f};
    GameObject& symbol = world.CreateObject("Symbol", &piece);
    symbol.AddComponent<engine::SpriteRenderer>(Sprite::Of(kSymbols[i]), Color{1, 1, 1, 0.85f}, 1).size = {0.45f,
                                                                                                           0.45f};
    // The last argument grows from piece to piece, 0.6 for the first up to 1.0 for the fifth, so
    // the row does not bob in step.
    engine::tween::MoveY(piece, 0.9f, 0.6f + 0.1f * i)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  GameObject& star = world.CreateObject("Star");
  star.SetPosition({0, -1.6f, 0});
  star.AddComponent<engine::SpriteRenderer>(Sprite::Of(SpriteShape::Star), Color::Hex(0xffd24a), 2).size = {1.4f, 1.4f};
  // A full turn at a linear pace ends where it began, so the restart of each loop shows no jump.
  engine::tween::Rotate(star, {0, 0, 360}, 4).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);

  GameObject& canvasObject = world.CreateObject("Canvas");
  canvasObject.AddComponent<engine::UIRect>().StretchToParent();
  canvasObject.AddComponent<engine::Canvas>();

  AddText(UiElement(canvasObject, "Title", {0.5f, 0}, {0, 260}, {900, 140}), "Blockfuze", 120, true).color =
      Color::Hex(0xffe9a8);
  auto& counter = AddText(UiElement(canvasObject, "Counter", {0.5f, 0}, {0, 400}, {900, 80}), "Tap the button", 52);

  GameObject& buttonObject = UiElement(canvasObject, "Button", {0.5f, 1}, {0, -330}, {520, 150});
  auto& face = buttonObject.AddComponent<engine::Image>();
  face.sprite = Sprite::Of(SpriteShape::RoundedRect);
  face.color = Color::Hex(0x2f7fe0);
  auto& button = buttonObject.AddComponent<engine::Button>();
  GameObject& label = UiElement(buttonObject, "Label", {0.5f, 0.5f}, {0, 0}, {500, 130});
  AddText(label, "Tap me", 64, true);

  // Held by shared pointer so the count outlives this function and copies of the callback share
  // it.
  auto clicks = std::make_shared<int>(0);
  // Handles, not references, because the callback runs later and has to check that the text and
  // the button are still there.
  engine::Handle<engine::Text> counterHandle(&counter);
  engine::Handle<GameObject> buttonHandle(&buttonObject);
  button.onClick.Add([clicks, counterHandle, buttonHandle, world = &world] {
    ++*clicks;
    if (auto* t = counterHandle.get())
      t->text = "Clicked " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times");
    if (auto* b = buttonHandle.get()) {
      b->SetLocalScale({1.15f, 1.15f, 1});
      engine::tween::Scale(*b, 1.f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    engine::ParticleEffect burst;
    burst.count = 24;
    // The count is raised first, so click 1 takes entry 1 and click 5 wraps round to entry 0.
    burst.startColor = kPalette[*clicks % 5];
    burst.endColor = burst.startColor.WithAlpha(0);
    burst.gravity = 6;
    burst.sortingOrder = 5;
    engine::PlayParticles(*world, burst, {0, -1.6f, 0});
  });
}

}  // namespace blockfuze::app
