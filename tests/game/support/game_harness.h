#pragma once
// Runs the real game scene headless on the fixed-step clock, with level files
// written to a temporary data folder and preferences in memory. Drives it the
// way a player would: fingers on cells, button presses, waiting for the board
// to settle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/runtime.h"

class GridManager;
class UIManager;
class DraggableItem;
class DraggableItemContainer;
namespace engine {
class Button;
}
namespace blockfuze::app::script {
class ScriptRunner;
struct Command;
}  // namespace blockfuze::app::script

namespace blockfuze::testing {

class GameHarness {
 public:
  GameHarness();
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Before Start.
  void WriteLevelFile(const std::string& fileName, const std::string& json);  // LevelDatas/<fileName>.json
  void SetPref(const std::string& key, int value);
  void SetSeed(std::uint64_t seed) { seed_ = seed; }
  void SetLevelMakerMode(bool on) { levelMaker_ = on; }
  // Whether the device can vibrate (default: it cannot, as with no backend).
  void SetVibration(bool supported) { vibration_ = supported; }
  // The screen the game is laid out for, in pixels (default: the input's own, 540 x 960).
  void SetScreenSize(engine::Vec2 size) { screenSize_ = size; }
  // What the consent service makes of this player (default: no form needed).
  void SetConsent(engine::ConsentMode mode) { consent_ = mode; }
  // The store the game runs on (default: a fresh one in memory); SetPref
  // values are put into it at Start.
  void UsePreferences(std::unique_ptr<engine::Preferences> prefs) { givenPrefs_ = std::move(prefs); }
  // The backend the runtime draws through (default: none, nothing is drawn).
  void UseBackend(std::unique_ptr<engine::Backend> backend) { givenBackend_ = std::move(backend); }
  const std::string& dataFolder() const { return dataFolder_; }

  // Makes the runtime and loads the game scene; runs `frames` frames so the
  // level is built and its containers are set up (their setup runs 0.02 s
  // after they start).
  void Start(int frames = 6);
  // Start as a returning player who goes straight into the level: when the
  // home screen opens, Play is pressed and the level it builds is set up.
  void StartInLevel();

  engine::Runtime& runtime() { return *runtime_; }
  GridManager& grid();
  UIManager& ui();

  void Frames(int n);
  void Seconds(double s);
  // Until no delayed call is pending and touch input is on, or the level has
  // ended and no delayed call is pending; false after maxSeconds.
  bool Settle(double maxSeconds = 60);

  // Fingers, at the centre of a cell (c, r), driven as a script drives them.
  void Down(int c, int r);
  void MoveTo(float worldX);  // and one frame
  void Up();
  // Down on (c, r), move until the held container's origin would be on
  // `column`, up, settle.
  void Drag(int c, int r, int column);
  // A short press reported as a tap, then settle.
  void Tap(int c, int r);
  // A scripted press of the button (ignored when it cannot be pressed).
  void Press(engine::Button* button);

  DraggableItem* ItemAt(int c, int r);
  // Cells whose tile's dirty flag disagrees with the item array.
  int DirtyMismatch();
  // Items standing on a cell another item stands on.
  int Overlaps();

 private:
  void Run(const blockfuze::app::script::Command& command);

  std::string dataFolder_;
  std::vector<std::pair<std::string, int>> prefs_;
  std::optional<std::uint64_t> seed_ = 1;
  bool levelMaker_ = false;
  std::optional<bool> vibration_;
  std::optional<engine::Vec2> screenSize_;
  engine::ConsentMode consent_ = engine::ConsentMode::NotRequired;
  std::unique_ptr<engine::Preferences> givenPrefs_;
  std::unique_ptr<engine::Backend> givenBackend_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<blockfuze::app::script::ScriptRunner> runner_;  // on runtime_
};

}  // namespace blockfuze::testing
