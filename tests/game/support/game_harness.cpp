/*
 * Runs the real game scene for a test, with a data folder of its own, and turns the test's touches
 * into script commands. Level files and preferences are prepared first; Start then builds the
 * runtime, loads the scene and attaches the script runner. The calls that step frames, touch the
 * board or look into it need that runtime, so they come after Start. Time moves only when the test
 * steps it or a command does.
 */
#include "game/support/game_harness.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/script/script_runner.h"
#include "app/script/state_line.h"
#include "engine/camera/camera.h"
#include "engine/ui/button.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/game_scene.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::testing {
namespace {
using blockfuze::app::script::Command;
using blockfuze::app::script::CommandKind;

// Together with the process id this gives each harness its own folder, also when several test
// programs run at once.
int nextFolder = 0;
std::ostringstream quiet;  // the runner prints only for the state command, which tests do not use
Command Finger(CommandKind kind, int column = 0, int row = 0) {
  Command command;
  command.kind = kind;
  command.column = column;
  command.row = row;
  return command;
}

}  // namespace

GameHarness::GameHarness() {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("blockfuze_game_" + std::to_string(::getpid()) + "_" + std::to_string(nextFolder++));
  // A folder left by an earlier process with the same id would bring in its level files.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "LevelDatas");
  dataFolder_ = dir.string();
}

GameHarness::~GameHarness() {
  // The runner was built on a reference to the runtime, so it goes first.
  runner_.reset();
  runtime_.reset();
  std::error_code ec;
  // The error code form does not throw on a file system error, which would end the program if it
  // left a destructor.
  std::filesystem::remove_all(dataFolder_, ec);
}

void GameHarness::WriteLevelFile(const std::string& fileName, const std::string& json) {
  std::ofstream(std::filesystem::path(dataFolder_) / "LevelDatas" / (fileName + ".json")) << json;
}

// Only collected here; Start writes the values in call order, so for a repeated key the last one
// wins.
void GameHarness::SetPref(const std::string& key, int value) { prefs_.emplace_back(key, value); }

void GameHarness::Start(int frames) {
  engine::RuntimeOptions options;
  options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  options.dataFolder = dataFolder_;
  options.seed = seed_;
  options.vibration = vibration_;
  options.consent.mode = consent_;
  // Given preferences are moved out, so a second Start would begin with an empty store. The
  // collected values are written over them either way.
  auto prefs = givenPrefs_ ? std::move(givenPrefs_) : std::make_unique<engine::Preferences>();
  for (const auto& [k, v] : prefs_) prefs->SetInt(k, v);
  runtime_ = std::make_unique<engine::Runtime>(options, std::move(givenBackend_), std::move(prefs));
  // Set before the scene is loaded, so the scene is built for this screen size.
  if (screenSize_) runtime_->input().SetScreenSize(*screenSize_);
  runtime_->scenes().Register(
      1, [this](engine::World& w) { zu::tarn::game::BuildGameScene(w, {.levelMakerMode = levelMaker_}); });
  runtime_->scenes().LoadSceneImmediate(1);
  runner_ = std::make_unique<blockfuze::app::script::ScriptRunner>(*runtime_, quiet);
  Frames(frames);
}

void GameHarness::StartInLevel() {
  Start();
  runner_->LeaveHomeScreen();
}

// The result is dereferenced at once, so a scene with a grid manager must be loaded.
GridManager& GameHarness::grid() { return *runtime_->world().FindFirstObjectOfType<GridManager>(true); }
UIManager& GameHarness::ui() { return *runtime_->world().FindFirstObjectOfType<UIManager>(true); }

void GameHarness::Frames(int n) { runtime_->StepFrames(n); }
void GameHarness::Seconds(double s) { runtime_->StepSeconds(s); }

// Counts 60 frames to a second and drops the fraction: 0.5 gives 30 tries. A frame runs before
// each check, so even a settled board moves on by one; a limit under one frame returns false
// without stepping.
bool GameHarness::Settle(double maxSeconds) {
  // The script's settle rule, with the caller's time limit.
  const int limit = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < limit; ++i) {
    Frames(1);
    if (runner_->Settled()) return true;
  }
  return false;
}

void GameHarness::Run(const blockfuze::app::script::Command& command) {
  std::string error;
  // Only a scene without a camera refuses a finger; the test then fails on what follows.
  if (!runner_->Run(command, error)) std::cerr << "game harness: " << error << '\n';
}

void GameHarness::Down(int c, int r) { Run(Finger(CommandKind::Down, c, r)); }

// Takes a world position, not a column, so a finger can stop between cells.
void GameHarness::MoveTo(float worldX) {
  Command move = Finger(CommandKind::Move);
  move.x = worldX;
  Run(move);
}

void GameHarness::Up() { Run(Finger(CommandKind::Up)); }

void GameHarness::Drag(int c, int r, int column) {
  Command drag = Finger(CommandKind::Drag, c, r);
  drag.targetColumn = column;
  Run(drag);
}

void GameHarness::Tap(int c, int r) { Run(Finger(CommandKind::Tap, c, r)); }

// A null button is skipped, but the frame still runs, so timing stays the same for the caller.
void GameHarness::Press(engine::Button* button) {
  if (button) button->Press();
  Frames(1);
}

// Null means either that the cell holds no item or that the grid has no item table yet.
DraggableItem* GameHarness::ItemAt(int c, int r) {
  const auto& items = grid().DraggableItems();
  return items ? items->Get(c, r).get() : nullptr;
}

int GameHarness::DirtyMismatch() { return blockfuze::app::script::DirtyMismatch(grid()); }

int GameHarness::Overlaps() { return blockfuze::app::script::Overlaps(grid()); }

}  // namespace blockfuze::testing
