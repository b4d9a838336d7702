/*
 * Packs many images into a few square textures, so that quads can share one, and opens another
 * page only when no existing page has room. Place answers the position of the image without its
 * rim, and Upload then fills both image and rim. Each page starts with a white spot, so a plain
 * fill can use the same texture as the images around it. Reset frees the places but leaves the
 * pixels, so images must be placed and uploaded again after it.
 */
#include "engine/web/gl_atlas.h"

#include <GLES2/gl2.h>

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

GlAtlas::GlAtlas() { AddPage(); }

void GlAtlas::AddPage() {
  Page page;
  page.texture = GlTexture::Blank(kPageSize, kPageSize);
  pages_.push_back(std::move(page));
  Page& added = pages_.back();
  // A 2 x 2 white spot read at its centre: every filtered read there is white.
  AtlasImage spot = *PlaceOn(added, 2, 2);
  const std::uint8_t white[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                         255, 255, 255, 255, 255, 255, 255, 255};
  Upload(spot, white);
  // Both corners collapse to the middle: if the spot's pixels start at x = 1, u0 and u1 are 1 and
  // 3 over kPageSize and become 2 over kPageSize, the border between its two white columns.
  spot.u0 = spot.u1 = (spot.u0 + spot.u1) / 2;
  spot.v0 = spot.v1 = (spot.v0 + spot.v1) / 2;
  added.white = spot;
}

std::optional<AtlasImage> GlAtlas::PlaceOn(Page& page, int width, int height) {
  const auto spot = page.packer.Place(width + 2 * kRim, height + 2 * kRim);
  if (!spot) return std::nullopt;
  return Image(page.texture.id(), spot->x + kRim, spot->y + kRim, width, height, kPageSize, kPageSize);
}

std::optional<AtlasImage> GlAtlas::Place(int width, int height) {
  for (Page& page : pages_) {
    if (auto image = PlaceOn(page, width, height)) return image;
  }
  // Checked before AddPage, so an image too large for an empty page, rims included, does not cost
  // a new texture.
  if (pages_.size() >= kMaxPages || width + 2 * kRim > kPageSize || height + 2 * kRim > kPageSize) return std::nullopt;
  AddPage();
  return PlaceOn(pages_.back(), width, height);
}

void GlAtlas::Reset() {
  for (Page& page : pages_) {
    page.packer.Reset();
    // The white spot stays where it was: the first shelf keeps it.
    PlaceOn(page, 2, 2);
  }
}

// Prefers the spot on the texture already in use, so a fill need not change textures. An unknown
// id gets the first page's spot, which exists because the constructor adds a page.
AtlasImage GlAtlas::White(unsigned near) const {
  for (const Page& page : pages_) {
    if (page.texture.id() == near) return page.white;
  }
  return pages_.front().white;
}

AtlasImage GlAtlas::Alone(int width, int height, GlTexture& owner) {
  owner = GlTexture::Blank(width + 2 * kRim, height + 2 * kRim);
  return Image(owner.id(), kRim, kRim, width, height, width + 2 * kRim, height + 2 * kRim);
}

void GlAtlas::Upload(const AtlasImage& image, const std::uint8_t* rgba) {
  static_assert(kRim == 1, "the copy below writes one rim pixel a side");
  const int w = image.width + 2 * kRim, h = image.height + 2 * kRim;
  block_.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Clamping repeats the edge rows into the rim, so filtering at the border reads the image's
    // own colour and not a neighbour's. For a height of 2, y runs 0 to 3 and reads rows 0, 0, 1,
    // 1; the two four-byte copies below do the same for the columns.
    const int from = std::clamp(y - kRim, 0, image.height - 1);
    const std::uint8_t* row = rgba + static_cast<std::size_t>(from) * image.width * 4;
    std::uint8_t* out = block_.data() + static_cast<std::size_t>(y) * w * 4;
    std::memcpy(out + kRim * 4, row, static_cast<std::size_t>(image.width) * 4);
    std::memcpy(out, row, 4);
    std::memcpy(out + static_cast<std::size_t>(w - 1) * 4, row + static_cast<std::size_t>(image.width - 1) * 4, 4);
  }
  glBindTexture(GL_TEXTURE_2D, image.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, image.x - kRim, image.y - kRim, w, h, GL_RGBA, GL_UNSIGNED_BYTE, block_.data());
}

}  // namespace engine
