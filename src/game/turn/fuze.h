#pragma once
// The special item of a fuze piece: tapped, it blasts its row (horizontal) or
// its column (vertical); its two halves fly apart and its blast parts remove
// the targets one by one from the fuze outwards.
#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite_renderer.h"

class DraggableItem;
class FuzeParts;

class Fuze : public engine::Component {
 public:
  bool _isHorizontal = true;
  engine::Handle<engine::SpriteRenderer> _leftSprite, _rightSprite;
  std::vector<engine::ParticleEffect> _particleSystems;
  std::vector<engine::Handle<FuzeParts>> _fuzeParts;  // [0] right/upper side, [1] left/lower side
  const float _time = 0.75f;

  bool IsHorizontal() const { return _isHorizontal; }
  void Fire(std::vector<DraggableItem*> tmpDraggableItemsUp, std::vector<DraggableItem*> tmpDraggableItemsDown);
  DraggableItem* draggableItem() const;

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Handle<DraggableItem> _draggableItem;
};
