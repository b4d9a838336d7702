#pragma once
// One coloured square of the board. It hangs under its container at a fixed
// offset, knows its colour id and the cell it is registered at, draws itself
// in six sprite layers (2 to 5 are the connectors towards the items of the
// same container above, below, right and left) and plays its burst when it
// is cleared.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "game/board/board_model.h"
#include "game/board/item_tables.h"

class DraggableItemContainer;

class DraggableItem : public engine::Component {
 public:
  static constexpr int kFuzeId = board_rules::kFuzeColour;  // reserved: never matches, no burst

  float StartPositionX = 0;
  float StartPositionY = 0;
  int ID = 0;
  engine::Handle<DraggableItem> _topNeighbor, _bottomNeighbor, _leftNeighbor, _rightNeighbor;
  // Layer index -> renderer; at least six.
  std::vector<engine::Handle<engine::SpriteRenderer>> SpriteRenderers;
  engine::Handle<DraggableItemContainer> Parent;
  engine::ParticleEffect _startExplodeParticle;
  // The renderer that SetColor tints (set by the template; it sits on a child
  // so that it covers the item's square, see item_look.h).
  engine::Handle<engine::SpriteRenderer> _ownRenderer;
  // The piece's shadow under this item (set by the template).
  engine::Handle<engine::SpriteRenderer> _shadowRenderer;

  void SetPos();
  void SetColor();
  void SetSprites();
  void NeighbourSpriteController();
  void CloseAllNeighbourSprites();
  void RemoveAllNeighbours();
  void SetParent(DraggableItemContainer* parent);
  void SetAlpha(float alpha);
  void ScaleAnimation();
  void ScaleAnimation(float scale);
  void StopScaleAnimation();
  void DestroyParticle();

  // The item's own renderer, the one SetColor tints.
  engine::SpriteRenderer* OwnRenderer() const;
  // Shapes the connectors and the shadow after the joins that are shown (see
  // piece_outline.h); called whenever connectors are switched.
  void FitOutline();
  const engine::TweenHandle& scaleTween() const { return _scaleTween; }

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::shared_ptr<const WrapperAllDragItemSprites> _wrapperAllDragItemSprites;
  std::shared_ptr<const WrapperDestroyParticles> _wrapperDestroyParticles;
  engine::TweenHandle _scaleTween;
};
