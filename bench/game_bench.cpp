// Frame work of the game on a full 7 x 14 board (84 items, nothing to clear):
// one match check, one whole settle pass (all of its frames), one frame of the
// idle game scene, and one frame of it drawn into the off-screen canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/backends.h"
#include "engine/sdl/offscreen_backend.h"
#include "game/board/grid_manager.h"
#include "game/state/game_model.h"
#include "game/state/level_data_json.h"
#include "game/support/game_harness.h"
#include "game/support/grid_manager_probe.h"

namespace {

std::string FullBoardLevel() {
  zu::tarn::game::WrapperLevelData level;
  level.Width = 7;
  level.Height = 12;
  level.MoveCount = 99;
  level.TargetColorsCount = std::vector<int>{50, 50, 50, 50, 50};
  level.LevelDataList.emplace();
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 12; ++r)  // neighbours always differ: no group of three anywhere
      level.LevelDataList->push_back(
          {.PrefabID = 15, .ColorID = std::vector<int>{(c + 2 * r) % 5}, .PositionX = c, .PositionY = r});
  return ToJson(level).Dump();
}

struct FullBoard {
  // With a backend, every frame is recorded for it to draw.
  explicit FullBoard(std::unique_ptr<engine::Backend> backend = nullptr) {
    if (backend) harness.UseBackend(std::move(backend));
    // Level 24 plays file 0001 with every booster unlocked and no tutorial;
    // the starting coins buy a shuffle, so the board (on which nothing can
    // move) stays in play instead of ending as a locked board.
    harness.SetPref("Tutorial", zu::tarn::game::kTutorialOver);
    harness.SetPref("Level", 24);
    for (const char* key : {"UseHammer", "UseShuffle", "UseThunder"}) harness.SetPref(key, 1);
    harness.WriteLevelFile("LevelData_0001", FullBoardLevel());
    harness.StartInLevel();
  }
  blockfuze::testing::GameHarness harness;
};

void BM_MatchCheckFullBoard(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) GridManagerProbe::FindTileNeighbours(board.harness.grid());
}
BENCHMARK(BM_MatchCheckFullBoard);

void BM_SettlePassFullBoard(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) {
    board.harness.grid().MoveAndSeparate();
    board.harness.Settle();
  }
  if (board.harness.grid().IsLevelEnd()) state.SkipWithError("the level ended: the passes measured nothing");
}
BENCHMARK(BM_SettlePassFullBoard)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrame(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) board.harness.Frames(1);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

// Whether the canvas shows more than one colour: a board, not a blank.
bool ShowsAPicture(const engine::RgbaImage& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) != image.At(0, 0)) return true;
  return false;
}

// A frame as a player sees it without a window: the scene stepped, recorded,
// and rasterised by the software renderer onto the 540 x 960 canvas.
void BM_GameFrameDrawn(benchmark::State& state) {
  auto owned = engine::CreateHeadlessBackend(true, {540, 960});
  auto* offscreen = dynamic_cast<engine::OffscreenBackend*>(owned.get());
  if (!offscreen) {
    state.SkipWithError("no off-screen canvas could be made");
    return;
  }
  FullBoard board(std::move(owned));
  for (auto _ : state) {
    board.harness.Frames(1);
    benchmark::DoNotOptimize(&offscreen->canvas());  // rasterises the frame just recorded
  }
  if (!ShowsAPicture(offscreen->canvas().Pixels())) state.SkipWithError("the canvas stayed blank: nothing was drawn");
}
BENCHMARK(BM_GameFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
