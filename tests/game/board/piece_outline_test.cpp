// The items of one piece draw as one block: on the real scene, every point
// of a piece's cells (less the margin on its outer sides) is covered by its
// items' bodies and connectors, including where four items meet, and across
// every seam between two of its items a connector reaches past the seam, so
// the pixel rounding of either side cannot open a gap there.
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/item_look.h"
#include "game/turn/turn_fixture.h"

namespace turn_test {
namespace {

namespace look = board_look;

struct Box {
  engine::Vec2 centre, half;
  float radius = 0;  // rounded corners

  bool Covers(engine::Vec2 p, float margin = 0) const {
    const float qx = std::abs(p.x - centre.x) - (half.x - radius), qy = std::abs(p.y - centre.y) - (half.y - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f);
    return outside - radius <= -margin;
  }
};

// The world boxes a piece's items draw their colour with: bodies and connectors.
std::vector<Box> ColourBoxes(const DraggableItemContainer& piece) {
  std::vector<Box> boxes;
  for (const auto& handle : piece.DraggableItems()) {
    const DraggableItem* item = handle.get();
    if (!item) continue;
    for (const auto* r : item->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (!r->enabled() ||
          (r->sortingOrder != look::kItemBodySortingOrder && r->sortingOrder != look::kItemConnectorSortingOrder))
        continue;
      const engine::Vec3 s = r->gameObject().lossyScale();
      const engine::Vec2 half{r->size.x * s.x / 2, r->size.y * s.y / 2};
      const float radius =
          r->sprite.shape == engine::SpriteShape::RoundedRect ? r->sprite.radius * 2 * std::min(half.x, half.y) : 0.f;
      boxes.push_back({r->gameObject().position().xy(), half, radius});
    }
  }
  return boxes;
}

bool AnyCovers(const std::vector<Box>& boxes, engine::Vec2 p, float margin = 0) {
  for (const Box& b : boxes)
    if (b.Covers(p, margin)) return true;
  return false;
}

class PieceOutlineTest : public TurnTest {};

TEST_F(PieceOutlineTest, APieceIsOneBlockWithNoHoleAndNoSeamThatRoundingCanOpen) {
  LevelSpec level;
  // A square of four (two colours), a row of three, and an L of three.
  level.pieces = {Piece{5, 0, 1, {0, 0, 1, 1}}, Piece{kI3, 3, 0, {2, 2, 3}}, Piece{9, 3, 2, {4, 1, 4, 1}}};
  Play(level);

  constexpr float kInset = (1 - look::kBodySize) / 2;
  constexpr float kStep = 0.02f;
  constexpr float kSeamReach = 0.01f;  // a connector passes every seam by at least this much
  for (DraggableItemContainer* piece : Containers()) {
    const std::vector<Box> boxes = ColourBoxes(*piece);
    std::map<std::pair<int, int>, bool> cells;
    for (const auto& item : piece->DraggableItems())
      cells[{static_cast<int>(item->StartPositionX), static_cast<int>(item->StartPositionY)}] = true;
    const auto has = [&cells](int c, int r) { return cells.count({c, r}) > 0; };
    for (const auto& [cell, unused] : cells) {
      const auto [c, r] = cell;
      SCOPED_TRACE("piece " + std::to_string(piece->PrefabID()) + ", cell (" + std::to_string(c) + ", " +
                   std::to_string(r) + ")");
      // The cell covers x c..c+1 and y r-1..r; sides towards the piece's own
      // items have no margin.
      const float x0 = static_cast<float>(c) + (has(c - 1, r) ? 0 : kInset + kStep);
      const float x1 = static_cast<float>(c + 1) - (has(c + 1, r) ? 0 : kInset + kStep);
      const float y0 = static_cast<float>(r - 1) + (has(c, r - 1) ? 0 : kInset + kStep);
      const float y1 = static_cast<float>(r) - (has(c, r + 1) ? 0 : kInset + kStep);
      int holes = 0;
      for (float x = x0; x <= x1 + 1e-4f; x += kStep)
        for (float y = y0; y <= y1 + 1e-4f; y += kStep) {
          const engine::Vec2 p{x, y};
          // A corner point of a square of four is inside too; one beside an
          // L's inner corner (no item across) may stay open.
          const int cx =
              x <= static_cast<float>(c) + kInset ? c - 1 : (x >= static_cast<float>(c + 1) - kInset ? c + 1 : c);
          const int cy =
              y <= static_cast<float>(r - 1) + kInset ? r - 1 : (y >= static_cast<float>(r) - kInset ? r + 1 : r);
          if (cx != c && cy != r && !has(cx, cy)) continue;
          // An outer corner (both of its sides free) is rounded.
          const bool freeX = x < static_cast<float>(c) + 0.5f ? !has(c - 1, r) : !has(c + 1, r);
          const bool freeY = y < static_cast<float>(r) - 0.5f ? !has(c, r - 1) : !has(c, r + 1);
          if (freeX && freeY) {
            const float ex =
                x < static_cast<float>(c) + 0.5f ? static_cast<float>(c) + kInset : static_cast<float>(c + 1) - kInset;
            const float ey =
                y < static_cast<float>(r) - 0.5f ? static_cast<float>(r - 1) + kInset : static_cast<float>(r) - kInset;
            // The corner's circle has its centre inside the body.
            const float ccx = ex + (x > ex ? look::kCornerRadius : -look::kCornerRadius);
            const float ccy = ey + (y > ey ? look::kCornerRadius : -look::kCornerRadius);
            const bool inCornerZone = std::abs(x - ex) < look::kCornerRadius && std::abs(y - ey) < look::kCornerRadius;
            if (inCornerZone && std::hypot(x - ccx, y - ccy) > look::kCornerRadius - kStep) continue;
          }
          if (!AnyCovers(boxes, p)) ++holes;
        }
      EXPECT_EQ(holes, 0) << "points of the cell that no body or connector covers";
      // Across the right and upper seams: covered with room to spare.
      int thin = 0;
      for (float t = kInset + kStep; t <= 1 - kInset - kStep; t += kStep) {
        if (has(c + 1, r) && !AnyCovers(boxes, {static_cast<float>(c + 1), static_cast<float>(r - 1) + t}, kSeamReach))
          ++thin;
        if (has(c, r + 1) && !AnyCovers(boxes, {static_cast<float>(c) + t, static_cast<float>(r)}, kSeamReach)) ++thin;
      }
      EXPECT_EQ(thin, 0) << "seam points no connector passes";
    }
  }
}

}  // namespace
}  // namespace turn_test
