/*
 * Draws sprites, rectangles and text through an SDL renderer. Sprites and text take a cached
 * texture, set their tint on it through Modulate and copy it to the target, while Clear and
 * FillRect use the renderer's draw colour. Both tint and draw colour are state that outlives a
 * call, so each drawing sets its own before it draws.
 */
#include "engine/sdl/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamps first, so values outside 0 to 1 cannot wrap round in the byte; 0.5 gives 127.5 and rounds
// to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_FRect ToSdl(Rect r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), text_(renderer) {}

void SdlPainter::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderClear(renderer_);
}

bool SdlPainter::Modulate(const CachedTexture& texture, Color tint) {
  const Uint8 alpha = Channel(tint.a);
  // Tests the rounded byte, so an alpha of 0.001 already counts as invisible.
  if (alpha == 0) return false;
  SDL_SetTextureColorMod(texture.texture.get(), Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture.texture.get(), alpha);
  return true;
}

void SdlPainter::DrawSprite(const Sprite& sprite, Rect rect, float rotationDegrees, Color tint) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const CachedTexture* t = sprites_.Get(sprite, {rect.w, rect.h});
  // The sprite's own colour and the caller's tint are multiplied, so white leaves the other
  // unchanged.
  if (!t || !Modulate(*t, Multiply(sprite.color, tint))) return;
  const SDL_FRect dst = ToSdl(rect);
  // Our angles turn counter-clockwise on screen, SDL's clockwise.
  const double angle = -static_cast<double>(rotationDegrees);
  // Whole turns need no rotation and take the plain copy.
  if (std::fmod(angle, 360.0) == 0)
    SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, t->texture.get(), nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void SdlPainter::DrawSpriteFilled(const Sprite& sprite, Rect rect, float fill, Color tint) {
  fill = std::clamp(fill, 0.f, 1.f);
  if (rect.w <= 0 || rect.h <= 0 || fill <= 0) return;
  const CachedTexture* t = sprites_.Get(sprite, {rect.w, rect.h});
  if (!t || !Modulate(*t, Multiply(sprite.color, tint))) return;
  // Crops the texture to its left part: 64 texels at a fill of 0.25 give 16. A tiny fill still
  // takes one texel, since an empty source would draw nothing.
  const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(t->width) * fill))), t->height};
  // Shrinks by the same fraction as the source, so the picture is cut off and not squeezed.
  const SDL_FRect dst{rect.x, rect.y, rect.w * fill, rect.h};
  SDL_RenderCopyF(renderer_, t->texture.get(), &src, &dst);
}

void SdlPainter::FillRect(Rect rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || Channel(color.a) == 0) return;
  // SDL's default for fills is no blending, which would make translucent colours overwrite what
  // lies below.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlPainter::DrawText(const std::string& utf8, Rect rect, const TextStyle& style) {
  const CachedTexture* t = text_.Get(utf8, style.size, style.bold);
  if (!t || !Modulate(*t, style.color)) return;
  // The line keeps its rendered size and is not clipped. Centred in a rect 100 wide, a line of 120
  // starts 10 pixels left of it.
  const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
  float x = rect.x;
  if (style.align == TextAlign::Center) x = rect.x + (rect.w - w) * 0.5f;
  if (style.align == TextAlign::Right) x = rect.x + rect.w - w;
  // Whole pixels keep glyphs sharp.
  const SDL_FRect dst{std::round(x), std::round(rect.y + (rect.h - h) * 0.5f), w, h};
  SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
}

Vec2 SdlPainter::MeasureText(const std::string& utf8, const TextStyle& style) {
  return text_.Measure(utf8, style.size, style.bold);
}

}  // namespace engine
