// Fifty scripted turns of real play on a shipped level, chosen from the state
// line the way a tester's script would: whatever the player does, the board
// never disagrees with itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/scenes.h"
#include "app/script/script_command.h"
#include "app/script/script_runner.h"
#include "engine/runtime/runtime.h"

namespace {

using blockfuze::app::script::ParseScriptLine;
using blockfuze::app::script::ScriptRunner;

// Owns a whole game for one test and drives it only through script lines, so turns take the same
// path as a tester's script. Commands go in through Run, and State brings the board back as JSON.
class ScriptedGame {
 public:
  ScriptedGame() {
    engine::RuntimeOptions options;
    options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    options.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;  // the shipped level files
    options.seed = 11;
    auto prefs = std::make_unique<engine::Preferences>();
    prefs->SetInt("Tutorial", 5);
    prefs->SetInt("Level", 2);  // plays LevelData_0001
    runtime = std::make_unique<engine::Runtime>(options, nullptr, std::move(prefs));
    blockfuze::app::RegisterScenes(runtime->scenes());
    // Scene 0 can be loaded only once RegisterScenes has filled the runtime's scene list.
    runtime->scenes().LoadSceneImmediate(0);
    runner = std::make_unique<ScriptRunner>(*runtime, out);
  }

  // The counter gives each line its number for the parser. A failed assertion here returns from
  // Run alone; the calling test carries on.
  void Run(const std::string& line) {
    auto parsed = ParseScriptLine(line, ++lines);
    ASSERT_TRUE(parsed.command) << parsed.error;
    std::string error;
    ASSERT_TRUE(runner->Run(*parsed.command, error)) << line << ": " << error;
  }

  nlohmann::json State() {
    // The stream keeps what earlier calls printed, and two JSON documents in a row would not parse
    // as one, so it is emptied first.
    out.str({});
    Run("state");
    return nlohmann::json::parse(out.str());
  }

  std::unique_ptr<engine::Runtime> runtime;
  std::ostringstream out;
  // Declared after the runtime and the stream it was built on, so it is destroyed before both.
  std::unique_ptr<ScriptRunner> runner;
  int lines = 0;
};

TEST(LongGame, FiftyScriptedTurnsKeepTheBoardConsistent) {
  ScriptedGame game;
  ASSERT_TRUE(game.runner->WaitForGameScene());
  ASSERT_TRUE(game.runner->LeaveHomeScreen());  // a later launch opens on the home screen
  // A fixed seed, with plain remainders instead of a library distribution, gives the same numbers
  // on every platform.
  std::mt19937 pick(7);
  int turns = 0, restarts = 0;
  // A restart uses up an attempt but no turn: with 50 turns wanted, 350 attempts are left for
  // restarts before the loop gives up.
  for (int attempt = 0; turns < 50 && attempt < 400; ++attempt) {
    const nlohmann::json state = game.State();
    ASSERT_EQ(state["dirtyMismatch"], 0) << "after " << turns << " turns";
    if (state["isLevelEnd"].get<bool>()) {
      game.Run("restart");
      game.Run("settle");
      ++restarts;
      continue;
    }
    std::vector<nlohmann::json> movable;
    for (const auto& c : state["containers"])
      if (!c["fuze"].get<bool>() && !c["items"].empty()) movable.push_back(c);
    ASSERT_FALSE(movable.empty());
    const nlohmann::json& c = movable[pick() % movable.size()];
    const auto& item = c["items"][0];
    const int width = state["width"].get<int>();
    // The target can be any column, the item's own included, and the drag counts as a turn whether
    // or not anything moves. With width 6, a draw of 20 gives column 2.
    const int column = static_cast<int>(pick() % static_cast<unsigned>(width));
    game.Run("drag " + std::to_string(item[0].get<int>()) + " " + std::to_string(item[1].get<int>()) + " " +
             std::to_string(column));
    ++turns;
  }
  EXPECT_EQ(turns, 50);
  // The loop checks the board before each turn, so the state after the last one is checked here.
  EXPECT_EQ(game.State()["dirtyMismatch"], 0);
  RecordProperty("restarts", restarts);
}

}  // namespace
