/*
 * ShakeRefusedPiece builds a root object with a veil for each live item and gives the veils and
 * their rest positions to a RefusedPiece on that root. Its Update moves and fades them by age,
 * then destroys the root.
 */
#include "game/turn/refused_piece.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/item_look.h"

namespace {

constexpr float kReach = 0.1f;  // world units
constexpr float kSwings = 3;
constexpr engine::Color kVeil{0.95f, 0.25f, 0.25f, 0.5f};
constexpr int kSortingOrder = 50;  // over the items and the tutorial's dimming

}  // namespace

void RefusedPiece::Update() {
  age_ += services().time->unscaledDeltaTime;
  if (age_ >= kSeconds) {
    gameObject().world().Destroy(&gameObject());
    return;
  }
  const float done = age_ / kSeconds;
  // Three full sine swings whose reach shrinks linearly to zero: at done = 1/12, dx is 0.1 *
  // 11/12, about 0.092.
  const float dx = kReach * std::sin(2 * std::numbers::pi_v<float> * kSwings * done) * (1 - done);
  for (std::size_t i = 0; i < veils_.size(); ++i) {
    engine::GameObject* veil = veils_[i].get();
    if (!veil) continue;
    // Offset from the stored rest position, so the swings do not add up over frames.
    veil->SetPosition({rests_[i].x + dx, rests_[i].y, rests_[i].z});
    // The square keeps the fade slow at first: half way through, alpha is still 0.375 of 0.5.
    if (auto* r = veil->GetComponent<engine::SpriteRenderer>()) r->color.a = kVeil.a * (1 - done * done);
  }
}

void ShakeRefusedPiece(const DraggableItemContainer& piece) {
  engine::World& world = piece.gameObject().world();
  engine::GameObject& root = world.CreateObject("RefusedPiece");
  auto& effect = root.AddComponent<RefusedPiece>();
  engine::Sprite veil = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
  veil.radius = 0.2f;
  for (const auto& handle : piece.DraggableItems()) {
    const DraggableItem* item = handle.get();
    if (!item) continue;
    engine::GameObject& o = world.CreateObject("Veil", &root);
    const engine::Vec3 centre = item->gameObject().position() + board_look::kCellCentreOffset;
    o.SetPosition(centre);
    o.AddComponent<engine::SpriteRenderer>(veil, kVeil, kSortingOrder).size = {0.92f, 0.92f};
    // Both lists grow together, since Update pairs them by index.
    effect.veils_.emplace_back(&o);
    effect.rests_.push_back(centre);
  }
}
