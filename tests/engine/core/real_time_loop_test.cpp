// The real-time loop ends on the window closing, on Quit and on an interrupt
// (a signal's flag) alike: exit status 0, and every preference change of the
// last frame on disk before RunRealTime returns, also one whose write failed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/headless/headless_backend.h"
#include "engine/prefs/faulty_file_layer.h"
#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::FaultyFileLayer;
using testing_support::FileOp;

// Its window is closed once `openFor` frames have been pumped.
class ClosingBackend : public engine::HeadlessBackend {
 public:
  explicit ClosingBackend(int openFor) : openFor_(openFor) {}
  bool PumpEvents(engine::Input& input) override {
    HeadlessBackend::PumpEvents(input);
    return pumped_++ < openFor_;
  }

 private:
  int openFor_;
  int pumped_ = 0;
};

// Changes a preference every frame; asks to quit in frame `quitIn`.
class Saver : public engine::Component {
 public:
  int quitIn = 0;
  std::function<void(int frame)> onFrame;

 protected:
  void Update() override {
    auto& rt = engine::Runtime::Current();
    const int frame = static_cast<int>(rt.time().frameCount);
    rt.prefs().SetInt("Frame", frame);
    if (onFrame) onFrame(frame);
    if (frame == quitIn) rt.Quit();
  }
};

TEST(RealTimeLoop, TheLastFramesPreferenceChangesAreOnDiskWhenTheLoopEnds) {
  enum class End { WindowClosed, Quit, Interrupted };
  struct Case {
    const char* name;
    End end;
    bool lastWriteFails;
  };
  const Case cases[] = {
      {"window closed", End::WindowClosed, false},  {"quit in an update", End::Quit, false},
      {"interrupted", End::Interrupted, false},     {"window closed, last write failed", End::WindowClosed, true},
      {"quit, last write failed", End::Quit, true},
  };
  constexpr int kLastFrame = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder folder;
    testing_support::LogCapture log;  // the failed write's warning
    const std::string path = folder / "prefs.json";
    auto files = std::make_shared<FaultyFileLayer>();
    const int openFor = c.end == End::WindowClosed ? kLastFrame : 1000;
    engine::Runtime rt({}, std::make_unique<ClosingBackend>(openFor), engine::Preferences::OpenFile(path, files));
    auto& saver = rt.world().CreateObject("saver").AddComponent<Saver>();
    if (c.end == End::Quit) saver.quitIn = kLastFrame;
    if (c.lastWriteFails)
      saver.onFrame = [&files](int frame) {
        if (frame == kLastFrame) files->Fail(FileOp::Rename);
      };
    int asked = 0;
    auto interrupted = [&] { return c.end == End::Interrupted && ++asked > kLastFrame; };

    EXPECT_EQ(rt.RunRealTime(interrupted), 0);

    EXPECT_EQ(rt.time().frameCount, kLastFrame);
    EXPECT_EQ(engine::Preferences::OpenFile(path)->GetInt("Frame"), kLastFrame);
  }
}

}  // namespace
