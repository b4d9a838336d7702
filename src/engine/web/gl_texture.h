#pragma once
// A WebGL texture owned by value: deleted with its holder (the caches hold
// these), with the pixel size it was made at.
#include <utility>

namespace engine {

class GlTexture {
 public:
  GlTexture() = default;
  GlTexture(unsigned id, int width, int height) : id_(id), width_(width), height_(height) {}
  GlTexture(GlTexture&& other) noexcept
      : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  // Transparent RGBA, filled later (white masks: the tint gives the colour).
  static GlTexture Blank(int width, int height);

  unsigned id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  unsigned id_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
