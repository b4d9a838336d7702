#pragma once
// Loading the OpenGL driver is the longest step of opening the window: with
// Mesa, SDL_CreateRenderer spends most of its time mapping and linking the
// driver and the compiler it brings. A connection of its own to the X server,
// opened on a thread while SDL connects and makes the window, asks GLX for its
// extensions, which loads the driver that display uses; the renderer then
// finds it loaded. Nothing is drawn through that connection.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace engine::sdl {

class GlDriverWarmup {
 public:
  // Starts when SDL is about to open the window on X11 with an OpenGL
  // renderer and a core is free (the load average is under the core count
  // less one); nullptr otherwise (another video or render driver, no
  // display, a busy machine).
  static std::unique_ptr<GlDriverWarmup> StartIfUseful();
  ~GlDriverWarmup();  // releases, and waits for the thread
  GlDriverWarmup(const GlDriverWarmup&) = delete;
  GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

  // The renderer holds the driver now: the thread may close its connection.
  void Release();

 private:
  explicit GlDriverWarmup(void* xlib);
  void Run();

  void* xlib_;  // the handle of libX11, open for the thread's life

  std::mutex mutex_;
  std::condition_variable releasedChanged_;
  bool released_ = false;  // under mutex_
  std::thread thread_;     // last: it starts using the members at once
};

}  // namespace engine::sdl
