// The pause while the app is hidden, played by scripts through the binary
// (the launch scene hands the social SDK the hide-app callback): the veil says
// so and lists `paused` among the panels, game time stands still under it, a
// press anywhere ends it and does nothing else, focus coming back ends it too,
// and the settings panel's own pause outlasts it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/run_binary.h"

namespace {

using nlohmann::json;
using testing_support::BinaryRun;

std::vector<json> Play(const std::string& script) {
  const testing_support::TempFolder folder;
  const std::string file = folder / "play.txt";
  testing_support::WriteText(file, script);
  const BinaryRun run = testing_support::RunBinary("--script " + file + " --seed 1");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<json> states;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) states.push_back(json::parse(line));
  return states;
}

// The board as the state line shows it.
json Board(const json& state) { return {state["cells"], state["containers"], state["moves"], state["tutorial"]}; }

// A fresh install takes the first step of the tutorial; the second step's
// slide makes four orange meet, and the turn that follows is under way.
// (`shown` and `touch` take no frame of their own: the short waits let the
// game hear them.)
constexpr const char* kMidTurn =
    "click ConsentAccept\n"
    "drag 1 2 2\n"
    "down 3 1\nmove 2.6\nmove 2.2\nmove 2\nup\n";

TEST(PauseVeil, HiddenMidTurnTheVeilIsUpUntilAPressAnywhere) {
  const std::vector<json> states = Play(std::string(kMidTurn) +
                                        "state\n"                      // 0: the turn under way
                                        "shown 0\nwait 0.05\nstate\n"  // 1: paused mid-turn
                                        "wait 3\nstate\n"              // 2: still paused
                                        "touch down 0 500 900\nwait 0.05\ntouch up 0\nwait 0.05\nstate\n"  // 3
                                        "settle\nstate\n");  // 4: the turn ends
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[0]["tutorial"], 3) << "the slide was taken";
  EXPECT_FALSE(states[0]["touch"]) << "the turn is under way";
  EXPECT_FALSE(states[0]["panels"]["paused"]);
  for (const std::size_t i : {1u, 2u}) {
    EXPECT_TRUE(states[i]["panels"]["paused"]) << "state " << i;
    EXPECT_EQ(states[i]["timeScale"], 0) << "state " << i;
  }
  EXPECT_FALSE(states[3]["panels"]["paused"]) << "a press near a corner resumes too";
  EXPECT_EQ(states[3]["timeScale"], 1);
  EXPECT_FALSE(states[3]["panels"]["settings"]);
  EXPECT_TRUE(states[4]["touch"]);
  EXPECT_EQ(states[4]["tutorial"], 3);
}

TEST(PauseVeil, ThePressThatEndsThePauseTakesNoPiece) {
  // Step 3 waits for the tap on the fuze at (1, 0): a tap under the veil only
  // resumes; the next one is the step's.
  const std::vector<json> states = Play(std::string(kMidTurn) +
                                        "settle\nwait 1\nstate\n"                               // 0: the fuze to tap
                                        "shown 0\nwait 0.05\ndown 1 0\nup\nwait 0.05\nstate\n"  // 1: it resumes
                                        "tap 1 0\nstate\n");                                    // 2: the step's tap
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["tutorial"], 3);
  EXPECT_FALSE(states[1]["panels"]["paused"]);
  EXPECT_EQ(states[1]["timeScale"], 1);
  EXPECT_EQ(Board(states[1]), Board(states[0])) << "the tap under the veil reached the board";
  EXPECT_TRUE(states[1]["touch"]);
  EXPECT_EQ(states[2]["tutorial"], 4) << "the board takes presses again";
}

TEST(PauseVeil, TheSettingsPanelsPauseIsItsOwn) {
  struct Case {
    const char* name;
    const char* script;
    // panels.paused, panels.settings and timeScale of each state line
    std::vector<std::tuple<bool, bool, int>> states;
  };
  const Case cases[] = {
      {"focus comes back", "shown 0\nwait 1\nstate\nshown 1\nwait 1\nstate\n", {{true, false, 0}, {false, false, 1}}},
      {"the settings panel alone shows no veil", "click SettingsButton\nwait 1\nstate\n", {{false, true, 0}}},
      {"hidden and shown while the settings panel is open",
       "click SettingsButton\nshown 0\nwait 1\nstate\nshown 1\nwait 1\nstate\n",
       {{true, true, 0}, {false, true, 0}}},
      {"resumed by a press while the settings panel is open",
       "click SettingsButton\nshown 0\nwait 1\nclick CloseSettingsButton\nstate\n"
       "touch down 0 270 480\nwait 0.05\ntouch up 0\nwait 1\nstate\nclick CloseSettingsButton\nwait 1\nstate\n",
       {{true, true, 0}, {false, true, 0}, {false, false, 1}}},
      {"hidden twice, shown once", "shown 0\nshown 0\nwait 1\nshown 1\nwait 1\nstate\n", {{false, false, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<json> states = Play(std::string("click ConsentAccept\nsettle\n") + c.script);
    ASSERT_EQ(states.size(), c.states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
      const auto& [paused, settings, timeScale] = c.states[i];
      EXPECT_EQ(states[i]["panels"]["paused"], paused) << "state " << i;
      EXPECT_EQ(states[i]["panels"]["settings"], settings) << "state " << i;
      EXPECT_EQ(states[i]["timeScale"], timeScale) << "state " << i;
    }
  }
}

}  // namespace
