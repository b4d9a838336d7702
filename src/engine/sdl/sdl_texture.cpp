/*
 * Uploads RGBA pixels into an SDL texture whose owning pointer destroys it, which has to happen
 * before its renderer goes.
 */
#include "engine/sdl/sdl_texture.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

void TextureDeleter::operator()(SDL_Texture* texture) const {
  if (texture) SDL_DestroyTexture(texture);
}

CachedTexture MakeTexture(SDL_Renderer* renderer, const unsigned char* rgba, int width, int height) {
  CachedTexture out;
  // Unusable input gives an empty result without a log line.
  if (!renderer || !rgba || width <= 0 || height <= 0) return out;
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Warning(std::string("cannot make a texture: ") + SDL_GetError());
    return out;
  }
  // The pitch is in bytes, with rows tightly packed: 100 pixels make 400.
  SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  out.texture.reset(t);
  out.width = width;
  out.height = height;
  return out;
}

}  // namespace engine
