#pragma once
// The desktop backend: one resizable, high-DPI aware SDL window drawn through
// an SDL renderer. Mouse (id 0) and touch fingers (ids from 1) reach the
// input in drawable pixels. Frames are drawn on a target texture first, so
// the last frame can be saved as a screenshot at any time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/backend.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_rumble.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlPainter;
namespace sdl {
class GlDriverWarmup;
}

class SdlBackend : public Backend {
 public:
  // nullptr, after one line to the user, when no window can be opened.
  static std::unique_ptr<SdlBackend> Open(const WindowOptions& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool PumpEvents(Input& input) override;
  Vec2 ScreenSize() const override;
  Painter* BeginFrame() override;
  void EndFrame() override;
  AudioOutput* Audio() override;
  // A rumble-capable haptic device or game controller, looked for on the
  // first question.
  bool SupportsVibration() const override { return rumble_->Available(); }
  void Vibrate(int milliseconds) override { rumble_->Play(milliseconds); }
  Status SaveScreenshot(const std::string& path) override;
  double PacingClockSeconds() override;
  void SleepSeconds(double seconds) override;
  std::string UserDataFolder() const override { return userFolder_; }
  void SetAssetsFolder(const std::string& folder) override;

 private:
  SdlBackend() = default;
  void HandleEvent(const SDL_Event& event, Input& input);
  Vec2 WindowToDrawable(float x, float y) const;
  int FingerId(std::int64_t touch, std::int64_t finger, bool allocate);
  void ReleaseAll(Input& input);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // the frame's target, copied to the window
  int frameW_ = 0, frameH_ = 0;
  bool drawn_ = false;
  bool mouseDown_ = false;
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<sdl::BackgroundAudioOutput> audio_;
  std::unique_ptr<sdl::GlDriverWarmup> warmup_;
  std::unique_ptr<sdl::Rumble> rumble_ = std::make_unique<sdl::Rumble>();  // its answer is kept
  std::string userFolder_;
  std::uint32_t initFlags_ = 0;
};

}  // namespace engine
