#pragma once
// An owned SDL texture and its size in texels.
#include <memory>

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct CachedTexture {
  TexturePtr texture;  // null when it could not be made (drawn as nothing)
  int width = 0, height = 0;
};

// A blended, linearly filtered static texture from RGBA pixels (top row first).
CachedTexture MakeTexture(SDL_Renderer* renderer, const unsigned char* rgba, int width, int height);

}  // namespace engine
