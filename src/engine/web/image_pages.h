#pragma once
// Where the page's painters keep the images they draw from: pages of pixels
// on the painter's own side (WebGL textures, or canvases for Canvas 2D),
// made, written and forgotten by id. The atlas packs images onto them; an
// OwnedPage forgets its page with its holder, as the caches forget images.
#include <cstdint>
#include <utility>

namespace engine {

class ImagePages {
 public:
  virtual ~ImagePages() = default;
  // A transparent page of width x height pixels; 0 when none can be made.
  virtual unsigned Make(int width, int height) = 0;
  virtual void Forget(unsigned page) = 0;
  // RGBA pixels, top row first, over the width x height block at (x, y).
  virtual void Write(unsigned page, int x, int y, int width, int height, const std::uint8_t* rgba) = 0;
  // The line CanvasText drew last, its canvas's top-left at (x, y).
  virtual void WriteLine(unsigned page, int x, int y) = 0;
  // Every image placed so far is forgotten: what was made from them goes too.
  virtual void Restart() {}
};

// A page owned by value, forgotten with its holder.
class OwnedPage {
 public:
  OwnedPage() = default;
  OwnedPage(ImagePages& pages, unsigned id) : pages_(&pages), id_(id) {}
  OwnedPage(OwnedPage&& other) noexcept
      : pages_(std::exchange(other.pages_, nullptr)), id_(std::exchange(other.id_, 0)) {}
  OwnedPage& operator=(OwnedPage&& other) noexcept {
    if (this != &other) {
      Release();
      pages_ = std::exchange(other.pages_, nullptr);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  OwnedPage(const OwnedPage&) = delete;
  OwnedPage& operator=(const OwnedPage&) = delete;
  ~OwnedPage() { Release(); }

  unsigned id() const { return id_; }

 private:
  void Release() {
    if (pages_ && id_) pages_->Forget(id_);
    id_ = 0;
  }
  ImagePages* pages_ = nullptr;
  unsigned id_ = 0;
};

}  // namespace engine
