// The first level's tutorial begins only once the consent form no longer
// covers the game: a player who leaves while the form of a fresh install is
// up finds the tutorial on the next launch, through the same preference file.
// A tutorial begun and left half way is still not resumed.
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
using testing_support::RunBinary;

std::vector<json> States(const std::string& printed) {
  std::vector<json> states;
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) states.push_back(json::parse(line));
  return states;
}

int StoredTutorial(const std::string& prefs) {
  const json stored = json::parse(testing_support::ReadText(prefs), nullptr, /*allow_exceptions=*/false);
  return stored.is_object() && stored.contains("Tutorial") ? stored["Tutorial"].get<int>() : 0;
}

TEST(TutorialAfterConsent, ALaunchLeftUnderTheFormLeavesTheTutorialForTheNext) {
  const testing_support::TempFolder folder;
  const std::string prefs = folder / "prefs.json";
  const std::string script = folder / "play.txt";
  struct Launch {
    const char* name;
    const char* script;
    // What each state line shows: the tutorial step, the screen over the game, the home screen.
    std::vector<std::tuple<int, std::string, bool>> states;
    int stored;  // the Tutorial preference once the launch has ended
  };
  const Launch launches[] = {
      {"the first launch ends under the form", "wait 2\nstate\n", {{0, "ConsentForm", false}}, 0},
      {"the next launch brings the form back, then the tutorial",
       "wait 1\nstate\nclick ConsentAccept\nwait 0.5\nstate\n",
       {{0, "ConsentForm", false}, {1, "None", false}},
       1},
      {"a tutorial left half way is not resumed", "wait 1\nstate\n", {{5, "None", true}}, 5},
  };
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.name);
    testing_support::WriteText(script, launch.script);
    const BinaryRun run = RunBinary("--script " + script + " --prefs " + prefs + " --seed 1");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> states = States(run.out);
    ASSERT_EQ(states.size(), launch.states.size()) << run.out;
    for (std::size_t i = 0; i < states.size(); ++i) {
      const auto& [tutorial, showing, home] = launch.states[i];
      EXPECT_EQ(states[i]["tutorial"], tutorial) << "state " << i;
      EXPECT_EQ(states[i]["ads"]["showing"], showing) << "state " << i;
      EXPECT_EQ(states[i]["panels"]["home"], home) << "state " << i;
    }
    EXPECT_EQ(StoredTutorial(prefs), launch.stored);
  }
}

}  // namespace
