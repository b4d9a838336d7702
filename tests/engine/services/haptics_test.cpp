/*
 * Checks when a haptic preset reaches the device and what is recorded of it. A fake backend
 * collects the vibration requests, so each test can compare them with the records that haptics
 * keeps. Haptics is built directly on that backend to test the on/off switch, and through a
 * runtime to test the vibration option and the order shared with analytics. The headless backends
 * and the preset names are checked on their own.
 */
#include "engine/services/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/backend.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/backends.h"
#include "engine/services/analytics.h"
#include "engine/services/temp_folder.h"

namespace {

using engine::HapticPreset;

// Stands in for a device: it draws nothing and keeps the length of each vibration asked for.
class VibratingBackend : public engine::Backend {
 public:
  explicit VibratingBackend(bool supports) : supports_(supports) {}
  bool PumpEvents(engine::Input&) override { return true; }
  engine::Vec2 ScreenSize() const override { return {540, 960}; }
  engine::Painter* BeginFrame() override { return nullptr; }
  void EndFrame() override {}
  bool SupportsVibration() const override { return supports_; }
  // Records the request even when `supports_` is false, so a call that should have been held back
  // is noticed.
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  double PacingClockSeconds() override { return 0; }
  std::string UserDataFolder() const override { return {}; }

  std::vector<int> vibrations;

 private:
  bool supports_;
};

TEST(Haptics, EveryPresetIsRecordedAndVibratesOnlyWhenSwitchedOnAndSupported) {
  struct Case {
    bool enabled;
    bool supported;
    bool vibrates;
  };
  // All four combinations; the device vibrates only in the first.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << ", supported " << c.supported);
    VibratingBackend backend(c.supported);
    engine::Haptics haptics(&backend);
    EXPECT_TRUE(haptics.enabled()) << "on until switched off";
    haptics.SetEnabled(c.enabled);
    EXPECT_EQ(haptics.SupportsVibration(), c.supported);

    haptics.Play(HapticPreset::MediumImpact);
    haptics.Play(HapticPreset::Failure);

    ASSERT_EQ(haptics.records().size(), 2u);
    EXPECT_EQ(haptics.records()[0].preset, HapticPreset::MediumImpact);
    EXPECT_EQ(haptics.records()[1].preset, HapticPreset::Failure);
    EXPECT_GT(haptics.records()[1].sequence, haptics.records()[0].sequence);
    // `played` follows the switch alone: enabled on a device without vibration it is true, though
    // no vibration was sent.
    for (const auto& r : haptics.records()) EXPECT_EQ(r.played, c.enabled);
    EXPECT_EQ(backend.vibrations.size(), c.vibrates ? 2u : 0u);
    for (int ms : backend.vibrations) EXPECT_GT(ms, 0);
  }
}

TEST(Haptics, SwitchingOffAndOnAgainChangesOnlyLaterPresets) {
  VibratingBackend backend(true);
  engine::Haptics haptics(&backend);
  haptics.Play(HapticPreset::LightImpact);
  haptics.SetEnabled(false);
  haptics.Play(HapticPreset::LightImpact);
  haptics.SetEnabled(true);
  haptics.Play(HapticPreset::Success);

  std::vector<bool> played;
  // Taking the records also empties the list, which the last check relies on.
  for (const auto& r : haptics.TakeRecords()) played.push_back(r.played);
  EXPECT_EQ(played, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(backend.vibrations.size(), 2u);
  EXPECT_TRUE(haptics.records().empty());
}

// The vibration answer: the runtime option when a test gives one, otherwise
// the backend's, otherwise unsupported.
TEST(Haptics, TheVibrationAnswerComesFromTheOptionThenTheBackend) {
  struct Case {
    const char* name;
    std::optional<bool> backendSupports;  // empty: no backend
    // Empty means the option is not given, which differs from an explicit false.
    std::optional<bool> option;
    bool supported;
  };
  // A given option wins in both directions: false silences a device that vibrates, and true sends
  // the request even to one that reports no support. With no backend, true still makes the answer
  // yes, and playing must cope with having no device.
  const Case cases[] = {
      {"no backend", {}, {}, false},
      {"no backend, told yes", {}, true, true},
      {"no backend, told no", {}, false, false},
      {"a device that vibrates", true, {}, true},
      {"a device that vibrates, told no", true, false, false},
      {"a device that cannot, told yes", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RuntimeOptions options;
    options.vibration = c.option;
    std::unique_ptr<VibratingBackend> backend;
    if (c.backendSupports) backend = std::make_unique<VibratingBackend>(*c.backendSupports);
    // Taken before the move hands ownership to the runtime; it stays valid while the runtime lives
    // and is null in the cases without a backend.
    VibratingBackend* device = backend.get();
    engine::Runtime runtime(options, std::move(backend), nullptr);

    EXPECT_EQ(runtime.haptics().SupportsVibration(), c.supported);
    runtime.haptics().Play(HapticPreset::Success);
    EXPECT_EQ(runtime.haptics().records().size(), 1u);
    if (device) {
      EXPECT_EQ(device->vibrations.size(), c.supported ? 1u : 0u);
    }
  }
}

TEST(Haptics, TheHeadlessBackendVibratesUnlessToldNot) {
  for (const bool render : {false, true}) {
    SCOPED_TRACE(render ? "drawing off-screen" : "not drawing");
    auto byDefault = engine::CreateHeadlessBackend(render);
    auto toldNo = engine::CreateHeadlessBackend(render, {64, 64}, {}, /*vibration=*/false);
    // Stops here if either backend could not be created, since both are dereferenced below.
    ASSERT_TRUE(byDefault && toldNo);
    EXPECT_TRUE(byDefault->SupportsVibration());
    EXPECT_FALSE(toldNo->SupportsVibration());
  }
}

TEST(Haptics, PresetNames) {
  EXPECT_EQ(engine::HapticPresetName(HapticPreset::LightImpact), "LightImpact");
  EXPECT_EQ(engine::HapticPresetName(HapticPreset::MediumImpact), "MediumImpact");
  EXPECT_EQ(engine::HapticPresetName(HapticPreset::Success), "Success");
  EXPECT_EQ(engine::HapticPresetName(HapticPreset::Failure), "Failure");
}

// The runtime hands its backend to haptics and its user folder to analytics;
// records of both merge back into call order by their sequence numbers.
TEST(RuntimeServices, HapticsAndAnalyticsUseTheRuntimeOptionsAndShareOneOrder) {
  // Declared before the runtime so that it is destroyed after it, as the runtime keeps its
  // analytics log in this folder.
  testing_support::TempFolder folder;
  engine::RuntimeOptions options;
  options.userFolder = folder.path().string();
  auto backend = std::make_unique<VibratingBackend>(true);
  VibratingBackend* device = backend.get();
  engine::Runtime runtime(options, std::move(backend), nullptr);

  // The event sits between two presets, so the two lists can be put back in order only if their
  // numbers are comparable.
  runtime.haptics().Play(HapticPreset::LightImpact);
  runtime.analytics().DesignEvent("Fail:Grid:GoalLeft:00001", 3);
  runtime.haptics().Play(HapticPreset::Failure);

  EXPECT_EQ(device->vibrations.size(), 2u);
  EXPECT_TRUE(runtime.haptics().SupportsVibration());
  EXPECT_EQ(runtime.analytics().logPath(), folder / "analytics.jsonl");
  // Read while the runtime is still alive and without stepping a frame, so the event must have
  // been written by then.
  EXPECT_FALSE(testing_support::ReadText(folder / "analytics.jsonl").empty());
  const auto& haptics = runtime.haptics().records();
  const auto& events = runtime.analytics().events();
  EXPECT_LT(haptics[0].sequence, events[0].sequence);
  EXPECT_LT(events[0].sequence, haptics[1].sequence);
}

}  // namespace
