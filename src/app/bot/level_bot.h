#pragma once
// The level bot: plays one stored level many times headless with the real
// game rules (the game scene on the fixed-step clock, no boosters), choosing
// each move greedily on a pure copy of the colour grid (board_sim.h) and
// playing it through the player's finger path. Game i uses seed + i for the
// global generator and for its own tie-breaking (the engine's portable
// generator), so each game replays on every platform.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace blockfuze::app::bot {

struct BotSettings {
  int storedLevel = 1;
  int games = 100;
  std::uint64_t seed = 1;
  // Games are shared out to this many worker processes; each game's result
  // depends on its seed alone, whatever the count.
  int jobs = 1;
  std::string assetsFolder;
  std::string dataFolder;  // holds LevelDatas/
};

struct GameResult {
  bool won = false;
  // Stopped without an end: no piece could move (then only boosters could
  // help, and the game does not end the level), or no move was taken.
  bool stuck = false;
  int movesUsed = 0;
  double simulatedSeconds = 0;
  int turns = 0;
  // Turns after which a tile disagreed with the item array or two items stood
  // on one cell: a broken board, whatever the outcome.
  int boardFaults = 0;
};

struct BotReport {
  std::string levelFile;  // the file the stored level plays; empty when the scene never came up
  std::vector<GameResult> games;
};

GameResult PlayGame(const BotSettings& settings, std::uint64_t seed, std::string* levelFile = nullptr);
BotReport RunGames(const BotSettings& settings);
// All cores of the machine, at least 1.
int DefaultJobs();

// The command: plays the games and prints the summary. 0, or 1 when the
// level could not be played.
int RunBot(const BotSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace blockfuze::app::bot
