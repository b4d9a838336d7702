#include "engine/sdl/gl_driver_warmup.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/startup_clock.h"

namespace engine::sdl {
namespace {

// The first name of a comma-separated driver list, or the whole value.
std::string_view FirstName(const char* list) {
  const std::string_view all(list);
  return all.substr(0, all.find(','));
}

// The warm-up only pays with a core to itself: on a machine already busy it
// slows SDL's own connection down by as much as it saves.
bool CoreToSpare() {
  double load = 0;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores >= 2 && getloadavg(&load, 1) == 1 && load + 1 < static_cast<double>(cores);
}

bool WindowWillUseGlx() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  const char* video = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (video && FirstName(video) != "x11") return false;
  const char* render = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return !render || FirstName(render) == "opengl";
}

// The handles are typed loosely: the game neither links nor includes Xlib or
// GLX, and loads the very libraries SDL will load.
using InitThreads = int (*)();
using OpenDisplay = void* (*)(const char*);
using CloseDisplay = int (*)(void*);
using DefaultScreen = int (*)(void*);
using QueryExtensions = const char* (*)(void*, int);

}  // namespace

std::unique_ptr<GlDriverWarmup> GlDriverWarmup::StartIfUseful() {
  if (!WindowWillUseGlx() || !CoreToSpare()) return nullptr;
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!xlib) return nullptr;
  // Two connections on two threads: Xlib must know before either opens
  // (libX11 1.8 and later does this by itself).
  const auto initThreads = reinterpret_cast<InitThreads>(dlsym(xlib, "XInitThreads"));
  if (!initThreads || !initThreads()) {
    dlclose(xlib);
    return nullptr;
  }
  return std::unique_ptr<GlDriverWarmup>(new GlDriverWarmup(xlib));
}

GlDriverWarmup::GlDriverWarmup(void* xlib) : xlib_(xlib), thread_([this] { Run(); }) {}

GlDriverWarmup::~GlDriverWarmup() {
  Release();
  thread_.join();
}

void GlDriverWarmup::Release() {
  {
    const std::lock_guard lock(mutex_);
    released_ = true;
  }
  releasedChanged_.notify_one();
}

void GlDriverWarmup::Run() {
  void* const xlib = xlib_;
  void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);  // SDL's default on X11
  void* display = nullptr;
  CloseDisplay closeDisplay = nullptr;
  if (gl) {
    const auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(xlib, "XOpenDisplay"));
    const auto defaultScreen = reinterpret_cast<DefaultScreen>(dlsym(xlib, "XDefaultScreen"));
    const auto query = reinterpret_cast<QueryExtensions>(dlsym(gl, "glXQueryExtensionsString"));
    closeDisplay = reinterpret_cast<CloseDisplay>(dlsym(xlib, "XCloseDisplay"));
    if (openDisplay && defaultScreen && query && closeDisplay) display = openDisplay(nullptr);
    if (display) query(display, defaultScreen(display));
    startup::Mark("driver");
  }
  {
    // Closed before the renderer holds the driver, the connection would
    // unload it again.
    std::unique_lock lock(mutex_);
    releasedChanged_.wait(lock, [this] { return released_; });
  }
  if (display) closeDisplay(display);
  if (gl) dlclose(gl);
  dlclose(xlib);
}

}  // namespace engine::sdl
