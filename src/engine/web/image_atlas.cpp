/*
 * Packs images with their rims onto up to two shared pages and turns pixel places into texture
 * coordinates. Each page starts with a white spot, placed before anything else; Reset places it
 * first again, so that new images keep off it. An image gets its place first and its pixels
 * afterwards. Places handed out before a Reset must not be drawn after it.
 */
#include "engine/web/image_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

AtlasImage Image(unsigned texture, int x, int y, int width, int height, int textureWidth, int textureHeight) {
  const float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
  return {texture,
          static_cast<float>(x) / tw,
          static_cast<float>(y) / th,
          static_cast<float>(x + width) / tw,
          static_cast<float>(y + height) / th,
          x,
          y,
          width,
          height};
}

}  // namespace

ImageAtlas::ImageAtlas(ImagePages& pages) : pages_(pages) { AddPage(); }

void ImageAtlas::AddPage() {
  Page page;
  page.page = OwnedPage(pages_, pages_.Make(kPageSize, kPageSize));
  shelves_.push_back(std::move(page));
  Page& added = shelves_.back();
  // A 2 x 2 white spot read at its centre: every filtered read there is white.
  AtlasImage spot = *PlaceOn(added, 2, 2);
  const std::uint8_t white[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                         255, 255, 255, 255, 255, 255, 255, 255};
  Upload(spot, white);
  // With the spot at x = 1, u runs from 1/2048 to 3/2048 and both ends become 2/2048, the line
  // between its two columns.
  spot.u0 = spot.u1 = (spot.u0 + spot.u1) / 2;
  spot.v0 = spot.v1 = (spot.v0 + spot.v1) / 2;
  added.white = spot;
}

std::optional<AtlasImage> ImageAtlas::PlaceOn(Page& page, int width, int height) {
  const auto spot = page.packer.Place(width + 2 * kRim, height + 2 * kRim);
  if (!spot) return std::nullopt;
  return Image(page.page.id(), spot->x + kRim, spot->y + kRim, width, height, kPageSize, kPageSize);
}

std::optional<AtlasImage> ImageAtlas::Place(int width, int height) {
  for (Page& page : shelves_) {
    if (auto image = PlaceOn(page, width, height)) return image;
  }
  if (shelves_.size() >= kMaxPages || width + 2 * kRim > kPageSize || height + 2 * kRim > kPageSize)
    return std::nullopt;
  AddPage();
  return PlaceOn(shelves_.back(), width, height);
}

void ImageAtlas::Reset() {
  for (Page& page : shelves_) {
    page.packer.Reset();
    // The white spot stays where it was: the first shelf keeps it.
    PlaceOn(page, 2, 2);
  }
  pages_.Restart();
}

AtlasImage ImageAtlas::White(unsigned near) const {
  for (const Page& page : shelves_) {
    if (page.page.id() == near) return page.white;
  }
  return shelves_.front().white;
}

// Coordinates divide by the page's own size, rim included: an image 3000 pixels wide gets a
// 3002-pixel page and u from 1/3002 to 3001/3002. When no page can be made the result's texture is
// 0, which the caller has to check.
AtlasImage ImageAtlas::Alone(int width, int height, OwnedPage& owner) {
  owner = OwnedPage(pages_, pages_.Make(width + 2 * kRim, height + 2 * kRim));
  return Image(owner.id(), kRim, kRim, width, height, width + 2 * kRim, height + 2 * kRim);
}

void ImageAtlas::Upload(const AtlasImage& image, const std::uint8_t* rgba) {
  static_assert(kRim == 1, "the copy below writes one rim pixel a side");
  const int w = image.width + 2 * kRim, h = image.height + 2 * kRim;
  block_.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // The rim rows repeat the edge rows: with a height of 3, y = 0 to 4 reads rows 0, 0, 1, 2, 2.
    // The image needs at least one row, or the clamp's bounds cross.
    const int from = std::clamp(y - kRim, 0, image.height - 1);
    const std::uint8_t* row = rgba + static_cast<std::size_t>(from) * image.width * 4;
    std::uint8_t* out = block_.data() + static_cast<std::size_t>(y) * w * 4;
    std::memcpy(out + kRim * 4, row, static_cast<std::size_t>(image.width) * 4);
    std::memcpy(out, row, 4);
    std::memcpy(out + static_cast<std::size_t>(w - 1) * 4, row + static_cast<std::size_t>(image.width - 1) * 4, 4);
  }
  pages_.Write(image.texture, image.x - kRim, image.y - kRim, w, h, block_.data());
}

}  // namespace engine
