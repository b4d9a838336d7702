// Board effects: the camera shake of a fuze tap and the hammer, and the
// level-end clear that empties the board after a win.
#include "engine/camera/camera.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/turn/effect_draws.h"

namespace {

constexpr float kExplodeStagger = 0.035f;

}  // namespace

void GridManager::CameraShake() {
  // Killing a running shake puts the camera back at zero before the new one.
  _shakeTween.Kill(false);
  _shakeTween = {};
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;

  const engine::ShakeSettings settings = BoardShake();
  const engine::Handle<engine::GameObject> cameraObject(&camera->gameObject());
  _shakeTween = engine::tween::ShakeRotation(camera->gameObject(), settings).OnKill([cameraObject] {
    if (engine::GameObject* o = cameraObject.get()) o->SetLocalEulerAngles({0, 0, 0});
  });
}

void GridManager::ExplodeAllItem() {
  engine::World& world = gameObject().world();
  const std::vector<DraggableItemContainer*> containers = world.FindObjectsOfType<DraggableItemContainer>(true);
  for (std::size_t i = 0; i < containers.size(); ++i) {
    DraggableItemContainer* container = containers[i];
    // Its removal must no longer reach the board.
    Unsubscribe(container);
    const engine::Handle<DraggableItemContainer> handle(container);
    engine::tween::DelayedCall(
        kExplodeStagger * static_cast<float>(i),
        [this, handle] {
          DraggableItemContainer* live = handle.get();
          if (!live) return;
          for (const auto& item : live->DraggableItems()) {
            DraggableItem* it = item.get();
            if (!it) continue;
            // The board keeps agreeing with itself while it empties: a tile
            // is dirty only while an item is registered there.
            FreeCellOf(it);
            it->DestroyParticle();
          }
          live->gameObject().world().Destroy(&live->gameObject());
        },
        this);
  }
}
