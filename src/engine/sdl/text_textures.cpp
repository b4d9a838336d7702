/*
 * Turns strings into cached line textures and measures them for layout. Get looks in the line
 * cache first; on a miss it asks Font for the face, which has a cache of its own, then renders the
 * line and uploads it. Measure uses the same rounded size and the same fonts, so its numbers fit
 * what Get draws.
 */
#include "engine/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/sdl/font_files.h"

namespace engine {
namespace {

// Rounds to whole pixels and keeps the result within 1 to 512: 23.6 gives 24 and 0.2 gives 1.
// Sizes that round alike share one font.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

std::string FontKey(int pixels, bool bold) { return std::to_string(pixels) + (bold ? "b" : "r"); }

}  // namespace

void TextTextures::FontCloser::operator()(TTF_Font* font) const {
  if (font) TTF_CloseFont(font);
}

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Warning(std::string("cannot start the font renderer: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
  // Fonts and textures go before the font renderer stops.
  lines_.Clear();
  fonts_.Clear();
  if (ready_) TTF_Quit();
}

void TextTextures::SetAssetsFolder(std::string folder) {
  if (folder == assetsFolder_) return;
  // Lines drawn in the faces found before are drawn again in the new ones.
  lines_.Clear();
  fonts_.Clear();
  assetsFolder_ = std::move(folder);
  reportedMissingFont_ = false;
}

TTF_Font* TextTextures::Font(int pixels, bool bold) {
  if (!ready_) return nullptr;
  const std::string key = FontKey(pixels, bold);
  if (auto* hit = fonts_.Find(key)) return hit->get();
  TTF_Font* font = TTF_OpenFont(FontFile(assetsFolder_, bold).c_str(), pixels);
  if (!font && !reportedMissingFont_) {
    reportedMissingFont_ = true;
    Log::Warning(std::string("cannot open the DejaVu fonts, text is not drawn: ") + TTF_GetError());
  }
  // A null font is stored as well, so a face that failed to open is not tried again for each new
  // line while the entry stays cached.
  return fonts_.Put(key, FontPtr(font)).get();
}

const CachedTexture* TextTextures::Get(const std::string& utf8, float size, bool bold) {
  if (utf8.empty()) return nullptr;
  const int pixels = PixelSize(size);
  // For example "24b/Play". The size and weight come before the first slash, so slashes in the
  // text cannot make two keys collide.
  const std::string key = FontKey(pixels, bold) + "/" + utf8;
  if (auto* hit = lines_.Find(key)) return hit->texture ? hit : nullptr;
  CachedTexture entry;
  if (TTF_Font* font = Font(pixels, bold)) {
    if (SDL_Surface* line = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, line)) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        entry.texture.reset(t);
        entry.width = line->w;
        entry.height = line->h;
      }
      SDL_FreeSurface(line);
    }
  }
  // Stored even when rendering failed, as an empty entry that later calls answer with nullptr. The
  // returned pointer refers into the cache, so use it before another Get or a folder change can
  // drop the entry.
  const CachedTexture& stored = lines_.Put(key, std::move(entry));
  return stored.texture ? &stored : nullptr;
}

Vec2 TextTextures::Measure(const std::string& utf8, float size, bool bold) {
  const int pixels = PixelSize(size);
  TTF_Font* font = Font(pixels, bold);
  // The guess counts bytes, not letters: 10 bytes at 20 pixels measure 110 by 20.
  if (!font) {
    // No font: a rough guess keeps layouts sane.
    return {0.55f * static_cast<float>(pixels) * static_cast<float>(utf8.size()), static_cast<float>(pixels)};
  }
  // Empty text has width 0 but still gets the font's line height.
  int w = 0, h = 0;
  if (!utf8.empty()) TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

}  // namespace engine
