#include "engine/web/canvas_pages.h"

#include <emscripten.h>

namespace engine {
namespace {

// The pages, by id, and the painter's tinted copies of their images
// (Module.bfCanvas.tints, kept by CanvasPainter's drawing).
// clang-format off
EM_JS(void, bf_canvas_pages_open, (), {
  if (!Module.bfCanvas) Module.bfCanvas = {pages: {}, next: 1, tints: new Map(), tintPixels: 0};
});
// clang-format on

// clang-format off
EM_JS(int, bf_canvas_page_make, (int width, int height), {
  var page = document.createElement("canvas");
  page.width = width;
  page.height = height;
  if (!page.getContext("2d")) return 0;
  var id = Module.bfCanvas.next++;
  Module.bfCanvas.pages[id] = page;
  return id;
});
// clang-format on

// clang-format off
EM_JS(void, bf_canvas_page_forget, (int id), { delete Module.bfCanvas.pages[id]; });
// clang-format on

// putImageData replaces what was there, as texSubImage2D does.
// clang-format off
EM_JS(void, bf_canvas_page_write, (int id, int x, int y, int width, int height, const void* rgba), {
  var page = Module.bfCanvas.pages[id];
  if (!page) return;
  var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
  page.getContext("2d").putImageData(new ImageData(pixels, width, height), x, y);
});
// clang-format on

// clang-format off
EM_JS(void, bf_canvas_page_write_line, (int id, int x, int y), {
  var page = Module.bfCanvas.pages[id];
  if (!page) return;
  var line = Module.bfText.canvas, g = page.getContext("2d");
  g.clearRect(x, y, line.width, line.height);
  g.drawImage(line, x, y);
});
// clang-format on

// clang-format off
EM_JS(void, bf_canvas_pages_restart, (), {
  Module.bfCanvas.tints.clear();
  Module.bfCanvas.tintPixels = 0;
});
// clang-format on

}  // namespace

CanvasPages::CanvasPages() { bf_canvas_pages_open(); }

unsigned CanvasPages::Make(int width, int height) { return static_cast<unsigned>(bf_canvas_page_make(width, height)); }

void CanvasPages::Forget(unsigned page) { bf_canvas_page_forget(static_cast<int>(page)); }

void CanvasPages::Write(unsigned page, int x, int y, int width, int height, const std::uint8_t* rgba) {
  bf_canvas_page_write(static_cast<int>(page), x, y, width, height, rgba);
}

void CanvasPages::WriteLine(unsigned page, int x, int y) { bf_canvas_page_write_line(static_cast<int>(page), x, y); }

void CanvasPages::Restart() { bf_canvas_pages_restart(); }

}  // namespace engine
