#pragma once
// No window: input is injected by the caller, nothing is drawn unless a
// painter is attached (an off-screen surface for screenshots). The app is
// never hidden; a test reports hiding through engine::Input::ReportAppShown.
// Vibration reads as supported unless told otherwise (--vibration no), and
// nothing vibrates.
#include <string>

#include "engine/core/backend.h"
#include "engine/core/callback.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Vec2 screenSize = {540, 960}, std::string userFolder = {});

  bool PumpEvents(Input& input) override;
  Vec2 ScreenSize() const override { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  Painter* BeginFrame() override { return painter_; }
  void EndFrame() override {}
  bool SupportsVibration() const override { return vibration_; }
  void SetSupportsVibration(bool v) { vibration_ = v; }
  double PacingClockSeconds() override { return clock_; }
  void SleepSeconds(double seconds) override { clock_ += seconds; }
  std::string UserDataFolder() const override { return userFolder_; }

  // Off-screen drawing, owned elsewhere (the software surface of a backend).
  void AttachPainter(Painter* painter) { painter_ = painter; }
  // Called at every PumpEvents so a driver can inject input frame by frame.
  void SetInputSource(Callback<void(Input&)> source) { source_ = std::move(source); }

 private:
  Vec2 screenSize_;
  std::string userFolder_;
  Painter* painter_ = nullptr;
  bool vibration_ = true;
  double clock_ = 0;
  Callback<void(Input&)> source_;
};

}  // namespace engine
