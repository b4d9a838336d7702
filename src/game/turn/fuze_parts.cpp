/*
 * Keeps a blast half alive until both its flight has ended and its targets are gone, in either
 * order. Finish and FlightEnded each record their own event and destroy the object only if the
 * other came first.
 */
#include "game/turn/fuze_parts.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/draggable_item.h"

void FuzeParts::ExplodeUp(std::vector<DraggableItem*> tmpDraggableItems) {
  _items.clear();
  for (DraggableItem* item : tmpDraggableItems) _items.emplace_back(item);
  _removing = !_items.empty();
  // A side without targets counts as done at once, so its half goes on landing.
  if (!_removing) Finish();
}

bool FuzeParts::Reached(const DraggableItem* item) {
  const auto at =
      std::find_if(_items.begin(), _items.end(), [item](const engine::Handle<DraggableItem>& h) { return h == item; });
  if (at == _items.end()) return false;
  _items.erase(at);
  // Finish may destroy this object, so no member is touched afterwards.
  if (_items.empty()) Finish();
  return true;
}

void FuzeParts::Finish() {
  _removing = false;
  if (_flightEnded) gameObject().world().Destroy(&gameObject());
}

void FuzeParts::FlightEnded() {
  _flightEnded = true;
  if (!_removing) {
    gameObject().world().Destroy(&gameObject());
    return;
  }
  // The half's arrow may be drawn in several pieces.
  for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>())
    renderer->SetEnabled(false);
}
