/*
 * Fires a fuze: each side's targets go to its blast part, the halves are moved out from under the
 * piece, the item leaves its container, and then the flights and particle bursts start. A landing
 * half reports to its FuzeParts, which decides when the half is destroyed.
 */
#include "game/turn/fuze.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/particles/particle_burst.h"
#include "engine/tween/tween.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/item_look.h"
#include "game/turn/fuze_parts.h"

namespace {

constexpr float kFlightDistance = 20;

// Where a half goes when it leaves the fuze: beside the fuze piece under the
// level, so that a restart takes it away with the board.
engine::GameObject* HalfParent(engine::GameObject& fuzeObject) {
  // Steps over the container, which the halves must outlive. An item with no container above it
  // yields its direct parent, or null at the root.
  engine::GameObject* parent = fuzeObject.parent();
  if (parent && parent->GetComponent<DraggableItemContainer>()) parent = parent->parent();
  return parent;
}

// Moves one half along the fuze's axis only: from x = 3 with direction -1 it heads for 3 - 20 =
// -17.
void Fly(engine::SpriteRenderer* half, bool horizontal, float direction, float seconds) {
  if (!half) return;
  engine::GameObject& object = half->gameObject();
  const engine::Vec3 p = object.position();
  // The half can be destroyed while it flies, so the callback holds a handle and does nothing once
  // that is empty.
  const engine::Handle<engine::GameObject> target(&object);
  auto landed = [target] {
    engine::GameObject* o = target.get();
    if (!o) return;
    if (FuzeParts* parts = o->GetComponent<FuzeParts>())
      parts->FlightEnded();
    else
      o->world().Destroy(o);
  };
  // The flight runs on unscaled time, like the turn around it.
  const float to = (horizontal ? p.x : p.y) + direction * kFlightDistance;
  (horizontal ? engine::tween::MoveX(object, to, seconds) : engine::tween::MoveY(object, to, seconds))
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnComplete(landed);
}

}  // namespace

void Fuze::Start() { _draggableItem = gameObject().GetComponent<DraggableItem>(); }

DraggableItem* Fuze::draggableItem() const { return _draggableItem.get(); }

void Fuze::Fire(std::vector<DraggableItem*> tmpDraggableItemsUp, std::vector<DraggableItem*> tmpDraggableItemsDown) {
  // Covers a Fire that comes before Start has cached the item.
  if (!_draggableItem) _draggableItem = gameObject().GetComponent<DraggableItem>();

  if (_fuzeParts.size() > 0 && _fuzeParts[0]) _fuzeParts[0]->ExplodeUp(std::move(tmpDraggableItemsUp));
  if (_fuzeParts.size() > 1 && _fuzeParts[1]) _fuzeParts[1]->ExplodeUp(std::move(tmpDraggableItemsDown));

  engine::GameObject* halfParent = HalfParent(gameObject());
  // Must precede DestroyContainerEvent below: halves still under the piece would go with it if it
  // is taken away.
  for (const auto& half : {_leftSprite, _rightSprite})
    if (engine::SpriteRenderer* renderer = half.get()) renderer->gameObject().SetParent(halfParent, true);

  if (DraggableItem* item = _draggableItem.get()) {
    if (DraggableItemContainer* container = item->Parent.get()) {
      // The item leaves the list before the event, so whoever handles that finds the container
      // without it.
      std::erase_if(container->_draggableItems,
                    [item](const engine::Handle<DraggableItem>& h) { return h.get() == item; });
      container->DestroyContainerEvent();
    }
  }

  Fly(_leftSprite.get(), _isHorizontal, -1, _time);
  Fly(_rightSprite.get(), _isHorizontal, +1, _time);

  const engine::Vec3 at = gameObject().position() + board_look::kCellCentreOffset;
  for (const engine::ParticleEffect& effect : _particleSystems) engine::PlayParticles(gameObject().world(), effect, at);
}
