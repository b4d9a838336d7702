#pragma once
// Places rectangles on a square page in shelves: rows as tall as the first
// block put in them, filled from the left; a block goes on the first shelf
// tall enough that wastes no more than a quarter of its height, or opens a
// shelf below the others. Blocks are never freed one by one; Reset empties
// the page. The texture atlas of the browser build packs its images so.
#include <optional>
#include <vector>

namespace engine {

class ShelfPacker {
 public:
  struct Spot {
    int x, y;  // top-left
  };
  explicit ShelfPacker(int size) : size_(size) {}

  // Where a width x height block goes; nullopt when the page has no room.
  std::optional<Spot> Place(int width, int height);
  void Reset();

 private:
  struct Shelf {
    int y, height, x;
  };
  int size_;
  std::vector<Shelf> shelves_;
  int top_ = 0;  // the first row below every shelf
};

}  // namespace engine
