#include "engine/web/gl_pages.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

namespace engine {
namespace {

// clang-format off
EM_JS(void, bf_gl_write_line, (int texture, int x, int y), {
  GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
  GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, x, y, GLctx.RGBA, GLctx.UNSIGNED_BYTE, Module.bfText.canvas);
});
// clang-format on

}  // namespace

unsigned GlPages::Make(int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Sizes are rarely powers of two: no mipmaps, edges clamped (WebGL 1's rule).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Transparent, filled later (white masks: the tint gives the colour).
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return id;
}

void GlPages::Forget(unsigned page) {
  const GLuint id = page;
  glDeleteTextures(1, &id);
}

void GlPages::Write(unsigned page, int x, int y, int width, int height, const std::uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, page);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlPages::WriteLine(unsigned page, int x, int y) { bf_gl_write_line(static_cast<int>(page), x, y); }

}  // namespace engine
