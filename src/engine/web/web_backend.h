#pragma once
// The browser backend: the page's canvas ("#game") drawn through WebGL 1 at
// the device's pixel ratio (through Canvas 2D where WebGL cannot be had, or
// when the page's address asks for it with "?canvas2d"; where neither can
// be had the page says so in words), touch and mouse from the html5 callbacks (the
// mouse is finger 0, touches take the smallest free ids from 1, as in the
// window build; the browser's mouse events made up from touches are refused),
// sound through WebAudio once the player has first pressed (browsers start
// sound only from a gesture, so nothing is mixed or made before; the page
// opens the output after its first frame and connects it then), vibration through navigator.vibrate. Events arrive
// between frames and are handed to the input at the next PumpEvents. Every
// finger is released when a touch is cancelled, the page loses focus or is
// hidden; hiding and showing the page reach the game as the app being
// hidden and shown. The frame loop itself is the page's (see
// app/web/browser_main.cpp): nothing here blocks or sleeps.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/input/input.h"

namespace engine {

class QuadPainter;
class WebAudioOutput;

class WebBackend : public Backend {
 public:
  // nullptr, with the reason on the page and in the console, when the page
  // can draw neither through WebGL nor Canvas 2D.
  static std::unique_ptr<WebBackend> Open();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  bool PumpEvents(Input& input) override;
  Vec2 ScreenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  Painter* BeginFrame() override;
  void EndFrame() override;
  // nullptr until the first press or key.
  AudioOutput* Audio() override;
  // Opens the page's sound: a WebAudio context, which can take the browser
  // tens of milliseconds to start, so it is opened once the first frame is on
  // screen (or at the first press, should that come sooner), never before
  // it. Later calls do nothing.
  void OpenAudio();
  bool SupportsVibration() const override { return vibration_; }
  void Vibrate(int milliseconds) override;
  double PacingClockSeconds() override;
  std::string UserDataFolder() const override { return "/user/"; }
  // Milliseconds of the frames since the last call spent handing work to
  // the browser's drawing (see QuadPainter::TakeSubmitMs).
  double TakeSubmitMs();
  // How the page draws: "webgl" or "canvas2d".
  const char* painterName() const { return context_ > 0 ? "webgl" : "canvas2d"; }
  // Device pixels per CSS pixel, as the canvas was last sized.
  double pixelRatio() const { return ratio_; }

  // What the html5 callbacks report (CSS pixels relative to the canvas).
  struct Event {
    enum class Kind { Press, Move, Release, ReleaseAll, Shown, Escape } kind;
    int id = 0;
    double x = 0, y = 0;
    bool shown = true;
  };
  void Queue(Event event) {
    if (event.kind == Event::Kind::Press || event.kind == Event::Kind::Escape) gestured_ = true;
    events_.push_back(event);
  }
  // The id of a browser touch, made on its press; -1 when unknown.
  int FingerOf(long touch, bool press);
  void ForgetTouch(long touch) { touches_.erase(touch); }
  void ForgetAllTouches() { touches_.clear(); }
  // The window was resized (or the page shown again): the canvas is fitted
  // again before the next frame.
  void SizeMayHaveChanged() { sizeMayHaveChanged_ = true; }

 private:
  WebBackend() = default;
  void FitCanvas();

  int width_ = 1, height_ = 1;
  double ratio_ = 1;
  bool vibration_ = false;
  bool gestured_ = false;
  bool audioOpened_ = false;
  bool sizeMayHaveChanged_ = true;
  std::vector<Event> events_;
  std::map<long, int> touches_;  // browser touch identifier -> finger id
  std::vector<int> down_;        // finger ids the input holds as down
  std::unique_ptr<QuadPainter> painter_;
  std::unique_ptr<WebAudioOutput> audio_;
  int context_ = 0;  // the WebGL context; 0 when drawing through Canvas 2D
};

}  // namespace engine
