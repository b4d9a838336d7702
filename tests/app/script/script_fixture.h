#pragma once
// Scripts played on the real game scene, headless, as the script tests play
// them: the game, what the runner prints and says, and the printed state
// lines read back as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/autoplay.h"
#include "app/script/script_runner.h"
#include "game/support/game_harness.h"

namespace script_test {

// One JSON value a printed line.
inline std::vector<nlohmann::json> StateLines(const std::string& printed) {
  std::vector<nlohmann::json> states;
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
  return states;
}

// `Base` is the test kind: a plain test, or a test with parameters.
template <class Base = ::testing::Test>
class ScriptFixture : public Base {
 protected:
  // The runner's exit code; its output gathers in `out` and `err`.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return blockfuze::app::script::RunScript(game.runtime(), in, out, err, &blockfuze::app::bot::Autoplay);
  }
  std::vector<nlohmann::json> States() const { return StateLines(out.str()); }

  blockfuze::testing::GameHarness game;
  std::ostringstream out, err;
};

}  // namespace script_test
