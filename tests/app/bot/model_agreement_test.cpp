// The board model's game against the game scene: the same moves from the same
// seed must leave the same board, goals, coins, moves and outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <streambuf>

#include "app/bot/bot_moves.h"
#include "app/bot/model_setup.h"
#include "app/script/script_runner.h"
#include "engine/core/random.h"
#include "game/board/grid_manager.h"
#include "game/boosters/booster_keys.h"
#include "game/game_scene.h"
#include "game/state/game_model.h"
#include "game/turn/turn_driver.h"
#include "game/ui/ui_manager.h"

namespace {

namespace script = blockfuze::app::script;

// Plays the same random moves in the full game scene and in the board model, comparing the two at
// the start and after each move. PlayBoth loads the scene, builds the model from the scene's own
// setup and the same seed, and returns an empty string on agreement or a text naming the point
// where they part. The parameterized test calls it for each stored level and seed and expects the
// empty string. The stream buffer here swallows what the script runner prints.
class NullBuffer : public std::streambuf {
 protected:
  // With no buffer set up, each character written arrives here, and returning it tells the stream
  // that the write succeeded.
  int overflow(int c) override { return c; }
};

// Plays `turns` random moves of stored level `level` from `seed` in both and
// names the first move where they part.
std::string PlayBoth(int level, std::uint64_t seed, int turns) {
  engine::RuntimeOptions options;
  options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  options.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
  options.seed = seed;
  options.consent.mode = engine::ConsentMode::NotRequired;
  auto prefs = std::make_unique<engine::Preferences>();
  prefs->SetInt("Level", level);
  for (const char* key : {boosters::kUseHammer, boosters::kUseShuffle, boosters::kUseThunder}) prefs->SetInt(key, 1);
  prefs->SetInt("Tutorial", zu::tarn::game::kTutorialOver);
  engine::Runtime runtime(options, nullptr, std::move(prefs));
  runtime.scenes().Register(1, [](engine::World& w) { zu::tarn::game::BuildGameScene(w); });
  runtime.scenes().LoadSceneImmediate(1);
  NullBuffer nothing;
  std::ostream quiet(&nothing);
  script::ScriptRunner runner(runtime, quiet);
  GridManager* board = runtime.world().FindFirstObjectOfType<GridManager>();
  const UIManager* ui = runtime.world().FindFirstObjectOfType<UIManager>();
  // Both pointers are used without further checks below, so a missing board or interface ends the
  // run here, and the returned text fails the test.
  if (!runner.WaitForGameScene() || !board || !ui) return "no level";
  runner.LeaveHomeScreen();

  board_rules::ModelGame model(board->turns().Setup(), seed);
  // Comparing before the first move keeps a difference in setup from being blamed on turn 0.
  if (const std::string d = blockfuze::app::bot::Disagreement(*board, *ui, model); !d.empty())
    return "at the start: " + d;
  // Moves are drawn from a generator of their own, so choosing them takes nothing from the random
  // sequence of either game. Seed 1 gives 7936 here.
  engine::Random chooser(seed * 7919 + 17);
  for (int turn = 0; turn < turns && !model.ended(); ++turn) {
    const std::vector<blockfuze::app::bot::BotMove> moves = blockfuze::app::bot::MovesOf(model.Board());
    if (moves.empty()) return {};
    const blockfuze::app::bot::BotMove move =
        moves[static_cast<std::size_t>(chooser.Range(0, static_cast<int>(moves.size())))];
    const script::Command& c = move.command;
    // A column below zero marks a tap; zero or more is the column a drag ends in.
    if (move.column < 0)
      model.Tap(move.piece);
    else
      model.Drag(move.piece, move.column);
    std::string error;
    // The model has already made the move, so a scene that refuses it counts as a disagreement.
    if (!runner.Run(c, error)) return "the scene refused turn " + std::to_string(turn) + ": " + error;
    if (const std::string d = blockfuze::app::bot::Disagreement(*board, *ui, model); !d.empty())
      return "turn " + std::to_string(turn) + " (" + script::FormatCommand(c) + "): " + d;
  }
  return {};
}

class ModelAgreement : public ::testing::TestWithParam<int> {};

TEST_P(ModelAgreement, RandomPlayLeavesTheSameGameInTheSceneAndTheModel) {
  // Unset variables give seeds 1 and 2; a first of 10 with a count of 3 gives 10, 11 and 12.
  const int seeds = std::getenv("BLOCKFUZE_AGREEMENT_SEEDS") ? std::atoi(std::getenv("BLOCKFUZE_AGREEMENT_SEEDS")) : 2;
  const int first = std::getenv("BLOCKFUZE_AGREEMENT_FIRST") ? std::atoi(std::getenv("BLOCKFUZE_AGREEMENT_FIRST")) : 1;
  for (std::uint64_t seed = static_cast<std::uint64_t>(first); seed < static_cast<std::uint64_t>(first + seeds);
       ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(PlayBoth(GetParam(), seed, 60), "");
  }
}

// Range leaves out its end, so this covers stored levels 1 to 46.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, ModelAgreement, ::testing::Range(1, 47));

}  // namespace
