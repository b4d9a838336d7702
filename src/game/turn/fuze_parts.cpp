#include "game/turn/fuze_parts.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item.h"
#include "game/board/grid_manager.h"
#include "game/turn/fuze.h"
#include "game/turn/turn_rules.h"

void FuzeParts::UseBoard(GridManager* board) { _board.Reset(board); }

void FuzeParts::ExplodeUp(std::vector<DraggableItem*> tmpDraggableItems) {
  _items.clear();
  for (DraggableItem* item : tmpDraggableItems) _items.emplace_back(item);
  _removing = true;
  ScheduleStep();
}

void FuzeParts::ScheduleStep() {
  // Bound to this part: a restart that takes the half away ends the removal.
  engine::tween::DelayedCall(
      board_rules::turn_timing::kFuzeStepSeconds, [this] { Step(); }, this)
      .SetUpdate(false);
}

void FuzeParts::Step() {
  if (_items.empty()) {
    Finish();
    return;
  }
  const engine::Handle<DraggableItem> first = _items.front();
  _items.erase(_items.begin());
  if (DraggableItem* item = first.get()) {
    engine::GameObject& object = item->gameObject();
    if (Fuze* fuze = object.GetComponent<Fuze>()) {
      // A fuze piece in the line fires from where it lay.
      GridManager* grid = _board.get();
      const engine::Vec3 p = object.position();
      if (grid && fuze->IsHorizontal())
        grid->FindHorizontalFuzeTargets(static_cast<int>(p.x), static_cast<int>(p.y), fuze);
      else if (grid)
        grid->FindVerticalFuzeTargets(static_cast<int>(p.x), static_cast<int>(p.y), fuze);
    } else {
      item->DestroyParticle();
    }
    object.world().Destroy(&object);
  }
  if (_items.empty())
    Finish();
  else
    ScheduleStep();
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
