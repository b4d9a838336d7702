#include "engine/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/web/canvas_painter.h"
#include "engine/web/gl_painter.h"
#include "engine/web/web_audio_output.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#game";

// clang-format off
EM_JS(int, bf_can_vibrate, (), { return typeof navigator !== "undefined" && !!navigator.vibrate ? 1 : 0; });
// clang-format on

// clang-format off
EM_JS(void, bf_vibrate, (int ms), {
  try {
    navigator.vibrate(ms);
  } catch (e) {
  }
});
// clang-format on

// "?canvas2d" on the page's address: drawn through Canvas 2D even where
// WebGL could be had (the browser test's way to reach that painter).
// clang-format off
EM_JS(int, bf_canvas2d_asked, (), { return new URLSearchParams(window.location.search).has("canvas2d") ? 1 : 0; });
// clang-format on

// The canvas's 2D context, for CanvasPainter; 0 when the browser gives none.
// clang-format off
EM_JS(int, bf_open_canvas2d, (const char* canvas), {
  try {
    var g = document.querySelector(UTF8ToString(canvas)).getContext("2d", {"alpha": false});
    if (!g) return 0;
    Module.bfScreen2d = g;
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// The page's shell puts the words in place of its loading ring.
// clang-format off
EM_JS(void, bf_say_on_page, (const char* text), {
  if (Module["onCannotDraw"]) Module["onCannotDraw"](UTF8ToString(text));
});
// clang-format on

// WebGL 1 on the canvas, made current; 0 when the browser gives none.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE OpenWebGl() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;  // the game covers the whole canvas
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // shapes carry their own smooth edges
  attributes.majorVersion = 1;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context > 0) emscripten_webgl_make_context_current(context);
  return context > 0 ? context : 0;
}

WebBackend& Self(void* user) { return *static_cast<WebBackend*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  WebBackend& b = Self(user);
  using Kind = WebBackend::Event::Kind;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
    b.ForgetAllTouches();
    b.Queue({.kind = Kind::ReleaseAll});
    return EM_TRUE;
  }
  // Browsers start sound only from within a touch (the end of one, for some).
  b.OpenAudio();
  WebAudioOutput::Resume();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const int id = b.FingerOf(t.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
    if (id < 0) continue;
    const double x = static_cast<double>(t.targetX), y = static_cast<double>(t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      b.Queue({.kind = Kind::Press, .id = id, .x = x, .y = y});
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      b.Queue({.kind = Kind::Move, .id = id, .x = x, .y = y});
    } else {
      b.Queue({.kind = Kind::Release, .id = id});
      b.ForgetTouch(t.identifier);
    }
  }
  // Handled: the browser neither scrolls, zooms nor makes mouse events of it.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  WebBackend& b = Self(user);
  using Kind = WebBackend::Event::Kind;
  const double x = static_cast<double>(e->targetX), y = static_cast<double>(e->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0) return EM_FALSE;
      b.OpenAudio();
      WebAudioOutput::Resume();
      b.Queue({.kind = Kind::Press, .id = 0, .x = x, .y = y});
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      b.Queue({.kind = Kind::Move, .id = 0, .x = x, .y = y});
      return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button != 0) return EM_FALSE;
      b.Queue({.kind = Kind::Release, .id = 0});
      return EM_FALSE;
    default:
      return EM_FALSE;
  }
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
  // A contact whose release happens elsewhere would stay down for ever.
  Self(user).ForgetAllTouches();
  Self(user).Queue({.kind = WebBackend::Event::Kind::ReleaseAll});
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  WebBackend& b = Self(user);
  using Kind = WebBackend::Event::Kind;
  if (e->hidden) {
    b.ForgetAllTouches();
    b.Queue({.kind = Kind::ReleaseAll});
  }
  b.Queue({.kind = Kind::Shown, .shown = !e->hidden});
  b.SizeMayHaveChanged();
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
  Self(user).SizeMayHaveChanged();
  return EM_FALSE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
  if (e->repeat || std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
  Self(user).Queue({.kind = WebBackend::Event::Kind::Escape});
  return EM_TRUE;
}

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Open() {
  // The words on the page, in place of its loading ring, and in the console.
  auto refuse = [](const char* words) {
    bf_say_on_page(words);
    ReportToUser(words);
    return nullptr;
  };
  std::unique_ptr<WebBackend> b(new WebBackend());
  if (!bf_canvas2d_asked()) {
    b->context_ = static_cast<int>(OpenWebGl());
    if (b->context_ > 0) {
      auto painter = std::make_unique<GlPainter>();
      // A canvas keeps the first kind of context it gave: no Canvas 2D after.
      if (!painter->ready()) return refuse("This browser cannot draw the game (its WebGL refused the game's shader).");
      b->painter_ = std::move(painter);
    } else {
      Log::Warning("no WebGL in this browser: the game draws through Canvas 2D, slower");
    }
  }
  if (!b->painter_) {
    if (!bf_open_canvas2d(kCanvas)) return refuse("This browser cannot draw the game (no WebGL or Canvas 2D).");
    b->painter_ = std::make_unique<CanvasPainter>();
  }
  b->vibration_ = bf_can_vibrate() != 0;
  b->FitCanvas();
  void* self = b.get();
  emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, self, EM_TRUE, OnMouse);
  // A release outside the canvas still ends the press.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnMouse);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnBlur);
  emscripten_set_visibilitychange_callback(self, EM_TRUE, OnVisibility);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, OnResize);
  return b;
}

WebBackend::~WebBackend() {
  emscripten_html5_remove_all_event_listeners();
  audio_.reset();
  painter_.reset();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

int WebBackend::FingerOf(long touch, bool press) {
  if (auto it = touches_.find(touch); it != touches_.end()) return it->second;
  if (!press) return -1;
  // The smallest free id from 1; 0 is the mouse.
  int id = 1;
  while (std::any_of(touches_.begin(), touches_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  touches_[touch] = id;
  return id;
}

void WebBackend::FitCanvas() {
  sizeMayHaveChanged_ = false;
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  ratio_ = std::max(0.5, emscripten_get_device_pixel_ratio());
  const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio_)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio_)));
  if (w != width_ || h != height_) {
    width_ = w;
    height_ = h;
    emscripten_set_canvas_element_size(kCanvas, w, h);
  }
}

bool WebBackend::PumpEvents(Input& input) {
  // Measuring the canvas asks the page for its layout: only after a resize.
  if (sizeMayHaveChanged_) FitCanvas();
  // Marks the finger as down or up; answers whether it was down before.
  auto hold = [this](int id, bool down) {
    const auto it = std::find(down_.begin(), down_.end(), id);
    const bool wasDown = it != down_.end();
    if (down && !wasDown) down_.push_back(id);
    if (!down && wasDown) down_.erase(it);
    return wasDown;
  };
  for (const Event& e : events_) {
    const Vec2 at{static_cast<float>(e.x * ratio_), static_cast<float>(e.y * ratio_)};
    switch (e.kind) {
      case Event::Kind::Press:
        if (hold(e.id, true)) input.Release(e.id);  // a press never seen to end
        input.Press(e.id, at);
        break;
      case Event::Kind::Move:
        input.Move(e.id, at);
        break;
      case Event::Kind::Release:
        if (hold(e.id, false)) input.Release(e.id);
        break;
      case Event::Kind::ReleaseAll:
        for (const int id : down_) input.Release(id);
        down_.clear();
        break;
      case Event::Kind::Shown:
        input.ReportAppShown(e.shown);
        break;
      case Event::Kind::Escape:
        input.PressKey(Key::Escape);
        break;
    }
  }
  events_.clear();
  return true;
}

Painter* WebBackend::BeginFrame() {
  painter_->BeginFrame(width_, height_);
  return painter_.get();
}

void WebBackend::EndFrame() { painter_->EndFrame(); }

double WebBackend::TakeSubmitMs() { return painter_->TakeSubmitMs(); }

AudioOutput* WebBackend::Audio() { return gestured_ ? audio_.get() : nullptr; }

void WebBackend::OpenAudio() {
  if (audioOpened_) return;
  audioOpened_ = true;
  audio_ = WebAudioOutput::Open();  // nullptr: the game runs silent
}

void WebBackend::Vibrate(int milliseconds) {
  if (vibration_ && milliseconds > 0) bf_vibrate(milliseconds);
}

double WebBackend::PacingClockSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace engine
