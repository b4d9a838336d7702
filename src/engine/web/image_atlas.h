#pragma once
// Pages that the painter's images share, so a frame's quads reach the page's
// drawing in one hand-over and a run per page rather than one of each per
// image. Every image keeps a one-pixel rim copied from its edge, so
// filtering at its border reads what an image of its own would clamp to:
// the picture is the same as with a page per image. Images are packed in
// shelves and never freed one by one; when no page has room, Reset empties
// them all at once and the caches above start again.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/shelf_packer.h"
#include "engine/web/image_pages.h"

namespace engine {

// Where an image is: its page, its part of it, its size in pixels.
struct AtlasImage {
  unsigned texture = 0;  // the page's id
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int x = 0, y = 0;  // its top-left pixel on the page; the rim is around
  int width = 0, height = 0;
};

class ImageAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 2;
  static constexpr int kRim = 1;  // pixels around each image

  explicit ImageAtlas(ImagePages& pages);  // makes the first page

  // Room for a width x height image and its rim; nullopt when no page has
  // room (Reset, then ask again) or the image is larger than a page.
  std::optional<AtlasImage> Place(int width, int height);
  // Forgets every placed image; the pages are kept for the next ones.
  void Reset();
  // A white spot on the same page as `near` when it is a page (on the first
  // one otherwise), for plain rects that keep the batch on one page.
  AtlasImage White(unsigned near) const;

  // An image too large for a page, on a page of its own (made into `owner`)
  // with the same rim.
  AtlasImage Alone(int width, int height, OwnedPage& owner);
  // Copies RGBA pixels, top row first, into `image` with the rim.
  void Upload(const AtlasImage& image, const std::uint8_t* rgba);

 private:
  struct Page {
    OwnedPage page;
    ShelfPacker packer{kPageSize};
    AtlasImage white;
  };
  std::optional<AtlasImage> PlaceOn(Page& page, int width, int height);
  void AddPage();

  ImagePages& pages_;
  std::vector<Page> shelves_;
  std::vector<std::uint8_t> block_;  // an image with its rim, for uploads
};

}  // namespace engine
