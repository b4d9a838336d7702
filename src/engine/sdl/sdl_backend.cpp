#include "engine/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/startup_clock.h"
#include "engine/input/input.h"
#include "engine/sdl/gl_driver_warmup.h"
#include "engine/sdl/renderer_pixels.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_painter.h"
#include "engine/sdl/subsystems.h"

namespace engine {
namespace {

// Call it straight after the failing SDL call: the reason comes from SDL_GetError, which a later
// SDL call may overwrite.
void ReportNoWindow(const char* what) {
  ReportToUser(std::string("cannot open a window (no display?): ") + what + SDL_GetError());
}

// With no display SDL would fall back on its invisible drivers and the game
// would run where nobody sees it. Unless the user named a driver, try only
// the ones that show a window.
void LimitToVisibleDrivers() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;  // also reads SDL_VIDEODRIVER
  // Without either variable Wayland cannot connect, and its library would
  // print a line of its own.
  const bool waylandReachable = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
  std::string list;
  // The loop keeps SDL's own order of drivers, so its preference among the visible ones stays: x11
  // and wayland become "x11,wayland".
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || (name == "wayland" && !waylandReachable)) continue;
    list += (list.empty() ? "" : ",") + name;
  }
  // With nothing left to list the hint stays unset, and SDL chooses as it would by itself.
  if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options) {
  // Our own input path turns fingers into contacts; mouse clicks must not
  // come back as touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  LimitToVisibleDrivers();
  // Loads the GL driver while SDL connects to the display and makes the window.
  std::unique_ptr<sdl::GlDriverWarmup> warmup = sdl::GlDriverWarmup::StartIfUseful();
  const std::uint32_t flags = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (!sdl::StartSubsystems(flags)) {
    ReportNoWindow("");
    if (SDL_WasInit(0) == 0) SDL_Quit();
    return nullptr;
  }
  startup::Mark("video");
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->initFlags_ = flags;
  b->warmup_ = std::move(warmup);
  // The sound device opens once the first frame is on screen (EndFrame).
  b->audio_ = std::make_unique<sdl::BackgroundAudioOutput>();
  const int w = std::max(1, static_cast<int>(std::lround(options.size.x)));
  const int h = std::max(1, static_cast<int>(std::lround(options.size.y)));
  b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    ReportNoWindow("");
    return nullptr;
  }
  startup::Mark("window");
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    ReportNoWindow("no renderer: ");
    return nullptr;
  }
  startup::Mark("renderer");
  if (b->warmup_) b->warmup_->Release();
  b->painter_ = std::make_unique<SdlPainter>(b->renderer_);
  if (char* pref = SDL_GetPrefPath("Tarn", "Blockfuze")) {
    b->userFolder_ = pref;
    SDL_free(pref);
  } else {
    Log::Warning(std::string("no user data folder, nothing is saved: ") + SDL_GetError());
  }
  return b;
}

void SdlBackend::SetAssetsFolder(const std::string& folder) { painter_->SetAssetsFolder(folder); }

SdlBackend::~SdlBackend() {
  warmup_.reset();
  rumble_.reset();  // before the subsystems stop
  audio_.reset();
  painter_.reset();  // its textures belong to the renderer
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (initFlags_) sdl::StopSubsystems(initFlags_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

// Measured in renderer pixels, which on a high-DPI display can outnumber the window's own units.
Vec2 SdlBackend::ScreenSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Mouse events come in window units. With a window 800 wide and a drawable 1600 wide, x = 100
// becomes 200. A window side of zero gives scale 1 instead of a division by zero.
Vec2 SdlBackend::WindowToDrawable(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Vec2 drawable = ScreenSize();
  const float sx = ww > 0 ? drawable.x / static_cast<float>(ww) : 1.f;
  const float sy = wh > 0 ? drawable.y / static_cast<float>(wh) : 1.f;
  return {x * sx, y * sy};
}

// Maps SDL's pair of touch device and finger to a small contact id. Only a finger going down may
// allocate; a move or release of an unknown finger gets -1 and is ignored by the caller.
int SdlBackend::FingerId(std::int64_t touch, std::int64_t finger, bool allocate) {
  const auto key = std::make_pair(touch, finger);
  if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The smallest free id from 1; 0 is the mouse.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  // With ids 1 and 3 taken, the search stops at 2. An id is free again once its entry leaves the
  // map.
  fingers_[key] = id;
  return id;
}

// Forgets the contacts as well as releasing them, so a late button-up or finger-up for one of them
// finds nothing and is not reported twice.
void SdlBackend::ReleaseAll(Input& input) {
  if (mouseDown_) input.Release(0);
  mouseDown_ = false;
  for (const auto& [key, id] : fingers_) input.Release(id);
  fingers_.clear();
}

void SdlBackend::HandleEvent(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL marks mouse events it makes from touches with this id. The finger events already
      // report those contacts, so taking both would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input.Press(0, WindowToDrawable(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Moves are passed on whether or not the button is down.
      input.Move(0, WindowToDrawable(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // After ReleaseAll the button counts as up, so its real release sends nothing more.
      if (mouseDown_) input.Release(0);
      mouseDown_ = false;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vec2 size = ScreenSize();
      // At x = 0.5 on a drawable 1600 pixels wide the contact lands at 800.
      const Vec2 at{e.tfinger.x * size.x, e.tfinger.y * size.y};
      const int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        input.Press(id, at);
      } else if (e.type == SDL_FINGERMOTION) {
        input.Move(id, at);
      } else {
        input.Release(id);
        // Erased after the release, which frees the id for the next finger.
        fingers_.erase(std::make_pair(e.tfinger.touchId, e.tfinger.fingerId));
      }
      break;
    }
    // Repeats from a held key are dropped, so one press is reported once.
    case SDL_KEYDOWN:
      // Android's back button is Escape: one key closes a panel everywhere.
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        input.PressKey(Key::Escape);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A contact whose release happens elsewhere would stay down for ever.
          ReleaseAll(input);
          input.ReportAppShown(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          input.ReportAppShown(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          input.ReportAppShown(true);
          break;
        default:
          break;
      }
      break;
    // A phone sends the app to the background and back without window events.
    case SDL_APP_WILLENTERBACKGROUND:
      input.ReportAppShown(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      input.ReportAppShown(true);
      break;
    default:
      break;
  }
}

// Empties the whole queue even after a quit request, so the input still gets the events behind it.
// Closing the window counts as quitting.
bool SdlBackend::PumpEvents(Input& input) {
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT)
      keepRunning = false;
    else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
      keepRunning = false;
    else
      HandleEvent(e, input);
  }
  return keepRunning;
}

// Returns nullptr when there is no area to draw on; otherwise the painter, which the backend keeps
// owning.
Painter* SdlBackend::BeginFrame() {
  const Vec2 size = ScreenSize();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (w <= 0 || h <= 0) return nullptr;  // minimised
  // The texture must match the drawable pixel for pixel, so a resize replaces it.
  if (!frame_ || frameW_ != w || frameH_ != h) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
    frameW_ = w;
    frameH_ = h;
    // The new texture holds no finished picture, so screenshots are refused until the next
    // EndFrame.
    drawn_ = false;
    if (frame_)
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    else
      Log::Warning(std::string("drawing straight to the window, screenshots are off: ") + SDL_GetError());
  }
  // When the texture could not be made, frame_ is null, and SDL takes a null target to mean the
  // window itself.
  SDL_SetRenderTarget(renderer_, frame_);
  return painter_.get();
}

void SdlBackend::EndFrame() {
  if (frame_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  startup::Mark("drawn");
  SDL_RenderPresent(renderer_);
  drawn_ = frame_ != nullptr;
  startup::FramePresented();
  // Opened earlier, the device would slow the window, the renderer and the
  // first frame down, on the same cores and locks.
  audio_->BeginOpening();
}

Status SdlBackend::SaveScreenshot(const std::string& path) {
  if (!drawn_) return Status::Failed(path + ": no frame has been drawn yet");
  SDL_SetRenderTarget(renderer_, frame_);
  Status saved = SaveRendererPixels(renderer_, frameW_, frameH_, path);
  SDL_SetRenderTarget(renderer_, nullptr);
  return saved;
}

AudioOutput* SdlBackend::Audio() { return audio_.get(); }

// The counter starts at an arbitrary point, so only differences between two readings mean
// anything.
double SdlBackend::PacingClockSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Rounds down to whole milliseconds so as not to ask for more than was wanted: 0.0167 s gives 16
// ms. Less than 1 ms, or a negative time, returns at once.
void SdlBackend::SleepSeconds(double seconds) {
  const double ms = std::floor(seconds * 1000.0);
  if (ms >= 1) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace engine
