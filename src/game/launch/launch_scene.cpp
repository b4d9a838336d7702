/*
 * Puts a splash (a camera, then a canvas with the title) into the world and adds the object whose
 * component starts the services and requests the game scene. Nothing here waits or loads; that
 * begins when that component starts.
 */
#include "game/launch/launch_scene.h"

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/launch/tarn_attauth_manager.h"
#include "game/ui/interface_parts.h"

namespace zu::tarn::game {
namespace {

constexpr engine::Color kTitleInk = engine::Color::Hex(0xffe9a8);

// The game scene's background, so the hand-over does not flash.
void BuildSplash(engine::World& world) {
  engine::GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetPosition({0, 0, -1});
  cameraObject.AddComponent<engine::Camera>().background = interface_parts::kBackground;

  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>().StretchToParent();
  canvas.AddComponent<engine::Canvas>();
  // Centred on the 1080 x 1920 reference.
  interface_parts::Label(canvas, "Title", "Blockfuze", {.size = {900, 200}}, 140, kTitleInk, true);
}

}  // namespace

void BuildLaunchScene(engine::World& world) {
  BuildSplash(world);
  // Its Start asks for the game scene, so it is created last, once the splash objects exist.
  world.CreateObject("TARN_ATTAuth_Manager").AddComponent<TARN_ATTAuth_Manager>();
}

}  // namespace zu::tarn::game
