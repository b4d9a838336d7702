#include "engine/web/canvas_painter.h"

#include <emscripten.h>

#include <memory>

#include "engine/web/canvas_pages.h"

namespace engine {
namespace {

// Each quad is six vertices of 20 bytes (x, y, u, v as floats, then the
// tint's four bytes): its top-left, top-right, bottom-right, top-left,
// bottom-right and bottom-left corners. The top-left corner and the two
// edges from it give the transform; the image's part is drawn upright into
// a width x height box under it, so an upright quad at whole pixels draws
// at whole pixels (sharp text). A white spot (one point of the page) is a
// plain fill.
// clang-format off
EM_JS(void, bf_canvas_draw, (const void* vertices, const int* runs, int runCount, int tintPixelsKept), {
  var g = Module.bfScreen2d, store = Module.bfCanvas, tints = store.tints;
  var F = HEAPF32, B = HEAPU8, R = HEAP32;
  g.globalCompositeOperation = "source-over";
  g.imageSmoothingEnabled = true;
  function tinted(page, x, y, w, h, r, gr, b) {
    var key = page + "/" + x + "/" + y + "/" + w + "/" + h + "/" + r + "/" + gr + "/" + b;
    var copy = tints.get(key);
    if (copy) {
      tints.delete(key);
      tints.set(key, copy);
      return copy;
    }
    copy = document.createElement("canvas");
    copy.width = w;
    copy.height = h;
    var t = copy.getContext("2d");
    t.fillStyle = "rgb(" + r + "," + gr + "," + b + ")";
    t.fillRect(0, 0, w, h);
    t.globalCompositeOperation = "destination-in";
    t.drawImage(store.pages[page], x, y, w, h, 0, 0, w, h);
    tints.set(key, copy);
    store.tintPixels += w * h;
    for (var old of tints) {
      if (store.tintPixels <= tintPixelsKept || old[1] === copy) break;
      store.tintPixels -= old[1].width * old[1].height;
      tints.delete(old[0]);
    }
    return copy;
  }
  for (var i = 0; i < runCount; i++) {
    var run = (runs >> 2) + i * 5;
    var page = R[run], first = R[run + 1], count = R[run + 2], colour = R[run + 4];
    if (R[run + 3]) {
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalAlpha = 1;
      g.fillStyle = "rgb(" + (colour & 255) + "," + ((colour >> 8) & 255) + "," + ((colour >> 16) & 255) + ")";
      g.fillRect(0, 0, g.canvas.width, g.canvas.height);
      continue;
    }
    var source = store.pages[page];
    if (!source) continue;
    var pw = source.width, ph = source.height;
    for (var q = first; q < first + count; q += 6) {
      var o = vertices + q * 20, f = o >> 2;
      var x0 = F[f], y0 = F[f + 1], u0 = F[f + 2], v0 = F[f + 3];
      var x1 = F[f + 5], y1 = F[f + 6], u1 = F[f + 7], v1 = F[f + 13];
      var x3 = F[f + 25], y3 = F[f + 26];
      var r = B[o + 16], gr = B[o + 17], b = B[o + 18], a = B[o + 19];
      var w = Math.hypot(x1 - x0, y1 - y0), h = Math.hypot(x3 - x0, y3 - y0);
      if (!(w > 0 && h > 0)) continue;
      g.setTransform((x1 - x0) / w, (y1 - y0) / w, (x3 - x0) / h, (y3 - y0) / h, x0, y0);
      g.globalAlpha = a / 255;
      if (u0 === u1 && v0 === v1) {
        g.fillStyle = "rgb(" + r + "," + gr + "," + b + ")";
        g.fillRect(0, 0, w, h);
        continue;
      }
      var sx = u0 * pw, sy = v0 * ph, sw = (u1 - u0) * pw, sh = (v1 - v0) * ph;
      if (r === 255 && gr === 255 && b === 255) {
        g.drawImage(source, sx, sy, sw, sh, 0, 0, w, h);
        continue;
      }
      var ix = Math.round(sx), iy = Math.round(sy), iw = Math.max(1, Math.ceil(sw - 0.001)),
          ih = Math.max(1, Math.round(sh));
      g.drawImage(tinted(page, ix, iy, iw, ih, r, gr, b), sx - ix, sy - iy, sw, sh, 0, 0, w, h);
    }
  }
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.globalAlpha = 1;
});
// clang-format on

}  // namespace

CanvasPainter::CanvasPainter() : QuadPainter(std::make_unique<CanvasPages>()) { runData_.reserve(64 * 5); }

void CanvasPainter::Submit(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
  static_assert(sizeof(Vertex) == 20, "the drawing reads 20-byte vertices");
  runData_.clear();
  for (const Run& run : runs) {
    const int colour = Channel(run.color.r) | Channel(run.color.g) << 8 | Channel(run.color.b) << 16;
    runData_.insert(runData_.end(), {static_cast<int>(run.texture), run.first, run.count, run.clear ? 1 : 0, colour});
  }
  bf_canvas_draw(vertices.data(), runData_.data(), static_cast<int>(runs.size()), kTintPixelsKept);
}

}  // namespace engine
