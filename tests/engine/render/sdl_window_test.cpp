// The window backend on SDL's dummy video driver (no display needed): input
// from mouse, fingers and keys, the app's visibility, quitting, drawing and
// screenshots, vibration; and the single line a user sees when no window can
// be opened.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/png_file.h"
#include "engine/services/temp_folder.h"

namespace {

using engine::PointerPhase;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // Copies the old value before changing it, because the pointer from getenv may not survive
  // setenv. A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable that was not set before is removed again, not left behind as an empty one.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name has to outlive the object; the string literals used here
  // do.
  const char* name_;
  // Empty means the variable was not set, which differs from being set to an empty string.
  std::optional<std::string> old_;
};

// SDL's event queue must be running, so create the backend first. The ASSERT leaves only this
// helper: after a failed push the test is marked as failed but goes on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// which names the mouse the event comes from; SDL_TOUCH_MOUSEID marks one that SDL made up from a
// touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// x and y are fractions of the window's size, not pixels: (0.5, 0.25) on 540 x 960 is (270, 240).
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The members set the environment before the test body creates its backend, and restore it after
// the body's backend is gone.
class WindowBackendTest : public ::testing::Test {
 protected:
  ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
  ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
  // The window makes its user data folder: never in the real home.
  testing_support::TempFolder home;
  // Declared after home because it uses its path. Members go in reverse order, so the variable is
  // restored before the folder object is destroyed.
  ScopedEnv dataHome{"XDG_DATA_HOME", home.path().c_str()};
};

TEST_F(WindowBackendTest, OpensPortraitAndFeedsMouseAndFingersToInput) {
  auto backend = engine::CreateWindowBackend();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->ScreenSize(), (engine::Vec2{540, 960}));
  EXPECT_EQ(backend->UserDataFolder(), (home.path() / "Tarn/Blockfuze/").string());

  engine::Input input;
  Push(MouseMotion(5, 5));  // hovering: no contact
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  Push(MouseMotion(110, 220));
  Push(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  // What SDL makes of a finger for mouse-only programs is ignored.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
  Push(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
  Push(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  Push(MouseButton(SDL_MOUSEBUTTONUP, 110, 220));
  ASSERT_TRUE(backend->PumpEvents(input));

  const auto events = input.TakeEvents();
  struct Want {
    int id;
    PointerPhase phase;
    float x, y;
  };
  const Want want[] = {
      {0, PointerPhase::Down, 100, 200}, {0, PointerPhase::Move, 110, 220}, {1, PointerPhase::Down, 270, 240},
      {1, PointerPhase::Move, 270, 480}, {1, PointerPhase::Up, 270, 480},   {0, PointerPhase::Up, 110, 220},
  };
  // Eight events were pushed and six arrive, since the hovering move and the made-up mouse press
  // are dropped. The mouse is contact 0, and the finger becomes contact 1 whatever its SDL id of
  // 77. This has to be an ASSERT, as the loop indexes want by the number of events.
  ASSERT_EQ(events.size(), std::size(want));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].id, want[i].id);
    EXPECT_EQ(events[i].phase, want[i].phase);
    EXPECT_FLOAT_EQ(events[i].screen.x, want[i].x);
    EXPECT_FLOAT_EQ(events[i].screen.y, want[i].y);
  }
  EXPECT_TRUE(input.contacts().empty());

  // A contact still down when the window loses focus is let go.
  Push(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  ASSERT_TRUE(backend->PumpEvents(input));
  // No SDL_FINGERUP was pushed, so losing the focus alone must have ended the contact.
  EXPECT_TRUE(input.contacts().empty());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // A false result is how PumpEvents tells its caller to quit.
  EXPECT_FALSE(backend->PumpEvents(input));
}

// SDL sets repeat to a non-zero value on the key events it sends while a key is held down.
SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event WindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST_F(WindowBackendTest, EscapeAndTheBackButtonPressEscapeOnceNotOnRepeats) {
  auto backend = engine::CreateWindowBackend();
  ASSERT_NE(backend, nullptr);
  struct Case {
    const char* name;
    SDL_Event event;
    bool pressed;
  };
  const Case cases[] = {
      {"Escape", KeyDown(SDLK_ESCAPE), true},
      {"the Android back button", KeyDown(SDLK_AC_BACK), true},
      {"Escape held down", KeyDown(SDLK_ESCAPE, 1), false},
      {"another key", KeyDown(SDLK_SPACE), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Input for each case, so that a press from the case before cannot be taken for this
    // one.
    engine::Input input;
    Push(c.event);
    ASSERT_TRUE(backend->PumpEvents(input));
    input.BeginFrame();
    EXPECT_EQ(input.WasPressed(engine::Key::Escape), c.pressed);
  }
}

TEST_F(WindowBackendTest, ReportsTheAppHiddenWhenMinimisedOrUnfocusedAndShownWhenBack) {
  auto backend = engine::CreateWindowBackend();
  ASSERT_NE(backend, nullptr);
  engine::Input input;
  ASSERT_TRUE(backend->PumpEvents(input));
  input.TakeAppShownReports();  // whatever opening the window said

  struct Case {
    const char* name;
    SDL_Event event;
    bool shown;
  };
  // The cases alternate between hidden and shown, so each one is a real change from the state the
  // previous one left; keep that when adding a case.
  const Case cases[] = {
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false},
      {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
      {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), false},
      {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), true},
      {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), false},
      {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), true},
      {"sent to the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), false},
      {"back in the foreground", AppEvent(SDL_APP_DIDENTERFOREGROUND), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Push(c.event);
    ASSERT_TRUE(backend->PumpEvents(input));
    // Exactly one report is expected: none would miss the change, and two would announce it twice.
    // Taking the reports also empties the list for the next case, which shares this Input.
    EXPECT_EQ(input.TakeAppShownReports(), (std::vector<bool>{c.shown}));
  }
  Push(WindowEvent(SDL_WINDOWEVENT_MOVED));
  ASSERT_TRUE(backend->PumpEvents(input));
  EXPECT_TRUE(input.TakeAppShownReports().empty()) << "other window events say nothing";
}

// SDL's haptic and controller subsystems start only when the game asks, and a
// search that finds no rumble device leaves none of them running.
TEST_F(WindowBackendTest, LooksForARumbleDeviceOnlyWhenAsked) {
  constexpr Uint32 kDevices = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
  {
    auto backend = engine::CreateWindowBackend();
    ASSERT_NE(backend, nullptr);
    // SDL_WasInit returns those of the asked subsystems that are running, so 0 means neither is.
    EXPECT_EQ(SDL_WasInit(kDevices), 0u);
    const bool supported = backend->SupportsVibration();
    // The answer depends on the machine, so only the case without a device says what must be
    // running.
    if (!supported) {
      EXPECT_EQ(SDL_WasInit(kDevices), 0u);
    }
    EXPECT_EQ(backend->SupportsVibration(), supported) << "the answer is kept";
    backend->Vibrate(10);  // plays or does nothing, never fails
  }
  EXPECT_EQ(SDL_WasInit(kDevices), 0u) << "closing the window stops them";
}

TEST_F(WindowBackendTest, SavesTheLastPresentedFrame) {
  auto backend = engine::CreateWindowBackend({{64, 48}, "Blockfuze", false});
  ASSERT_NE(backend, nullptr);
  // The process id keeps test runs going on at the same time from writing to one file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("blockfuze_window_" + std::to_string(static_cast<long>(::getpid())) + ".png"))
                               .string();
  // No frame has been presented yet, so there is nothing to save.
  EXPECT_FALSE(backend->SaveScreenshot(path).ok);
  engine::Painter* painter = backend->BeginFrame();
  ASSERT_NE(painter, nullptr);
  painter->Clear(engine::Color::Hex(0x336699));
  painter->FillRect({0, 0, 10, 10}, engine::Color::Hex(0xff8800));
  backend->EndFrame();
  ASSERT_TRUE(backend->SaveScreenshot(path).ok);
  const auto read = engine::ReadPng(path);
  ASSERT_TRUE(read.value) << read.error;
  const auto& image = read.value;
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->height, 48);
  // Compared exactly, because both fills are opaque and no blending can round. (5, 5) lies in the
  // 10 x 10 rect, and (40, 30) shows the cleared background.
  EXPECT_EQ(image->At(5, 5), (std::array<std::uint8_t, 4>{0xff, 0x88, 0x00, 255}));
  EXPECT_EQ(image->At(40, 30), (std::array<std::uint8_t, 4>{0x33, 0x66, 0x99, 255}));
  std::filesystem::remove(path);
  EXPECT_GE(backend->PacingClockSeconds(), 0);
}

TEST(WindowBackendFailure, SaysInOneLineThatNoWindowCanBeOpened) {
  // With no display, a named driver fails; with none named, SDL's invisible
  // drivers must not stand in for a window nobody would see.
  for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(driver ? driver : "no driver named");
    // A null driver removes the variable, which leaves the choice to SDL.
    ScopedEnv named{"SDL_VIDEODRIVER", driver};
    // This and the next two take away the ways to reach an X11 or Wayland display, so the test
    // also holds on a desktop. Each pass of the loop puts them back.
    ScopedEnv display{"DISPLAY", nullptr};
    ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
    ScopedEnv runtimeDir{"XDG_RUNTIME_DIR", nullptr};
    ::testing::internal::CaptureStderr();
    auto backend = engine::CreateWindowBackend();
    // The capture ends before the checks, so that their own failure messages are not swallowed.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(backend, nullptr);
    // Only the start is fixed, since the reason that follows may differ between the two drivers.
    EXPECT_EQ(said.rfind("blockfuze: cannot open a window (no display?): ", 0), 0u) << said;
    // One newline means a single finished line, with no further output from the drivers tried.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
