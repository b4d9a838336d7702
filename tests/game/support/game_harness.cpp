#include "game/support/game_harness.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script/script_runner.h"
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
constexpr int kFingerId = 1;
int nextFolder = 0;
}  // namespace

GameHarness::GameHarness() {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("blockfuze_game_" + std::to_string(::getpid()) + "_" + std::to_string(nextFolder++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "LevelDatas");
  dataFolder_ = dir.string();
}

GameHarness::~GameHarness() {
  runtime_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataFolder_, ec);
}

void GameHarness::WriteLevelFile(const std::string& fileName, const std::string& json) {
  std::ofstream(std::filesystem::path(dataFolder_) / "LevelDatas" / (fileName + ".json")) << json;
}

void GameHarness::SetPref(const std::string& key, int value) { prefs_.emplace_back(key, value); }

void GameHarness::Start(int frames) {
  engine::RuntimeOptions options;
  options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  options.dataFolder = dataFolder_;
  options.seed = seed_;
  auto prefs = std::make_unique<engine::Preferences>();
  for (const auto& [k, v] : prefs_) prefs->SetInt(k, v);
  runtime_ = std::make_unique<engine::Runtime>(options, nullptr, std::move(prefs));
  runtime_->scenes().Register(
      1, [this](engine::World& w) { zu::tarn::game::BuildGameScene(w, {.levelMakerMode = levelMaker_}); });
  runtime_->scenes().LoadSceneImmediate(1);
  Frames(frames);
}

GridManager& GameHarness::grid() { return *runtime_->world().FindFirstObjectOfType<GridManager>(true); }
UIManager& GameHarness::ui() { return *runtime_->world().FindFirstObjectOfType<UIManager>(true); }

void GameHarness::Frames(int n) { runtime_->StepFrames(n); }
void GameHarness::Seconds(double s) { runtime_->StepSeconds(s); }

bool GameHarness::Settle(double maxSeconds) {
  // The same rule as the script's settle command.
  std::ostringstream unused;
  const blockfuze::app::script::ScriptRunner rule(*runtime_, unused);
  const int limit = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < limit; ++i) {
    Frames(1);
    if (rule.Settled()) return true;
  }
  return false;
}

engine::Vec2 GameHarness::WorldToScreen(engine::Vec3 world) const {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->WorldToScreenPoint(world) : engine::Vec2{};
}

engine::Vec2 GameHarness::CellScreen(int c, int r) const {
  return WorldToScreen({static_cast<float>(c) + 0.5f, static_cast<float>(r) - 0.5f, 0});
}

void GameHarness::Down(int c, int r) {
  pointer_ = CellScreen(c, r);
  runtime_->input().Press(kFingerId, pointer_);
  down_ = true;
  Frames(1);
}

void GameHarness::MoveTo(float worldX) {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vec3 now = cam ? cam->ScreenToWorldPoint(pointer_) : engine::Vec3{};
  pointer_ = WorldToScreen({worldX, now.y, 0});
  runtime_->input().Move(kFingerId, pointer_);
  Frames(1);
}

void GameHarness::Up() {
  runtime_->input().Release(kFingerId);
  down_ = false;
  Frames(1);
}

void GameHarness::Drag(int c, int r, int column) {
  DraggableItem* item = ItemAt(c, r);
  const DraggableItemContainer* container = item ? item->Parent.get() : nullptr;
  const float offset = container ? (static_cast<float>(c) + 0.5f) - container->gameObject().position().x : 0.5f;
  Down(c, r);
  const float from = static_cast<float>(c) + 0.5f;
  const float to = static_cast<float>(column) + offset;
  const int steps = std::max(1, static_cast<int>(std::abs(to - from) / 0.1f));
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
  MoveTo(to);
  Up();
  Settle();
}

void GameHarness::Tap(int c, int r) {
  Down(c, r);
  Frames(1);
  Up();
  Settle();
}

void GameHarness::Press(engine::Button* button) {
  if (button) button->Press();
  Frames(1);
}

DraggableItem* GameHarness::ItemAt(int c, int r) {
  const auto& items = grid().DraggableItems();
  return items ? items->Get(c, r).get() : nullptr;
}

int GameHarness::DirtyMismatch() {
  GridManager& g = grid();
  if (!g.Tiles() || !g.DraggableItems()) return 0;
  int mismatches = 0;
  for (int c = 0; c < g.width(); ++c)
    for (int r = 0; r < g.height(); ++r) {
      const Tile* tile = g.Tiles()->Get(c, r).get();
      const bool dirty = tile && tile->IsDirty;
      if (dirty != static_cast<bool>(g.DraggableItems()->Get(c, r))) ++mismatches;
    }
  return mismatches;
}

}  // namespace blockfuze::testing
