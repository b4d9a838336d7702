// Board effects: the camera shake of a fuze tap and the hammer, the
// level-end clear that empties the board after a win, the entry rows'
// warning and the coins that fly from a clear.
#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/screen_projection.h"
#include "engine/input/input.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"
#include "game/board/board_cells.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/entry_band.h"
#include "game/board/grid_manager.h"
#include "game/board/item_look.h"
#include "game/board/tile.h"
#include "game/ui/coin_flights.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr float kExplodeStagger = 0.035f;

// The camera shake of a fuze tap and the hammer.
engine::ShakeSettings BoardShake() {
  engine::ShakeSettings settings;
  settings.duration = 0.5f;
  settings.strength = {1, 1, 1};
  settings.vibrato = 40;
  settings.randomness = 120;
  settings.fadeOut = false;
  settings.mode = engine::ShakeRandomness::Harmonic;
  return settings;
}

}  // namespace

void GridManager::CameraShake() {
  // Killing a running shake puts the camera back at zero before the new one.
  _shakeTween.Kill(false);
  _shakeTween = {};
  engine::Camera* camera = engine::Camera::main(gameObject().world());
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
            FreeCellOf(*this, it);
            it->DestroyParticle();
          }
          live->gameObject().world().Destroy(&live->gameObject());
        },
        this);
  }
}

EntryBand* GridManager::entryBand() const { return _entryBand.get(); }

void GridManager::ShowEntryRowsWarning() {
  EntryBand* band = _entryBand.get();
  if (!band) return;
  // An item in either entry row: one more piece fed there may fill the top row.
  bool taken = false;
  for (int r = std::max(0, _height - 2); r < _height && !taken; ++r)
    for (int c = 0; c < _width && !taken; ++c)
      if (const Tile* tile = GetTileValue(c, r)) taken = tile->IsDirty;
  band->SetWarning(taken);
}

void GridManager::SendCoins(const DraggableItem& item, int coins, float delaySeconds) {
  const UIManager* ui = _uiManager.get();
  CoinFlights* flights = ui ? ui->_coinFlights.get() : nullptr;
  const engine::Camera* camera = engine::Camera::main(gameObject().world());
  if (!flights || !camera) return;
  const engine::Vec3 at = item.gameObject().position() + board_look::kCellCentreOffset;
  const auto view = engine::ScreenProjection::Of(*camera, services().input->screenSize());
  flights->Launch(view.ToScreen(at.xy()), coins, delaySeconds);
}
