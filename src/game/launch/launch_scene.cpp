#include "game/launch/launch_scene.h"

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/launch/tarn_attauth_manager.h"

namespace zu::tarn::game {
namespace {

// The game scene's background, so the hand-over does not flash.
constexpr engine::Color kBackground = engine::Color::Hex(0x1b1f2e);
constexpr engine::Color kTitleInk = engine::Color::Hex(0xffe9a8);

void BuildSplash(engine::World& world) {
  engine::GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetPosition({0, 0, -1});
  cameraObject.AddComponent<engine::Camera>().background = kBackground;

  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>().StretchToParent();
  canvas.AddComponent<engine::Canvas>();

  engine::GameObject& title = world.CreateObject("Title", &canvas);
  auto& rect = title.AddComponent<engine::UIRect>();
  rect.sizeDelta = {900, 200};  // centred on the 1080 x 1920 reference
  auto& text = title.AddComponent<engine::Text>();
  text.text = "Blockfuze";
  text.fontSize = 140;
  text.bold = true;
  text.color = kTitleInk;
}

}  // namespace

void BuildLaunchScene(engine::World& world) {
  BuildSplash(world);
  world.CreateObject("TARN_ATTAuth_Manager").AddComponent<TARN_ATTAuth_Manager>();
}

}  // namespace zu::tarn::game
