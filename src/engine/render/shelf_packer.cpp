/*
 * Blocks only join a shelf's right end and new shelves open at top_, so spots do not overlap until
 * Reset.
 */
#include "engine/render/shelf_packer.h"

namespace engine {

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > size_ || height > size_) return std::nullopt;
  for (Shelf& shelf : shelves_) {
    // A block 20 high takes a shelf 20 to 27 high (20 + 5 + 2).
    if (shelf.height >= height && shelf.height <= height + height / 4 + 2 && shelf.x + width <= size_) {
      const Spot spot{shelf.x, shelf.y};
      shelf.x += width;
      return spot;
    }
  }
  if (top_ + height > size_) return std::nullopt;
  shelves_.push_back({top_, height, width});
  const Spot spot{0, top_};
  top_ += height;
  return spot;
}

void ShelfPacker::Reset() {
  shelves_.clear();
  top_ = 0;
}

}  // namespace engine
