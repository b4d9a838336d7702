#pragma once
// The painter over an SDL renderer, shared by the window and the off-screen
// canvas. It owns the renderer's texture caches and must go before the
// renderer does.
#include <string>

#include "engine/render/painter.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/text_textures.h"

struct SDL_Renderer;

namespace engine {

class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  void Clear(Color color) override;
  void DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) override;
  void DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) override;
  void FillRect(Rect rect, Color color) override;
  void DrawText(const std::string& utf8, Rect rect, const TextStyle& style) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  // Where image sprites' relative paths are read from, and the faces the
  // game carries.
  void SetAssetsFolder(std::string folder) {
    text_.SetAssetsFolder(folder);
    sprites_.SetAssetsFolder(std::move(folder));
  }

 private:
  // Applies the tint to the texture; false when it would draw nothing.
  bool Modulate(const CachedTexture& texture, Color tint);

  SDL_Renderer* renderer_;
  SpriteTextures sprites_;
  TextTextures text_;
};

}  // namespace engine
