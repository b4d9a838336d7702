#pragma once
// The level bot: plays one stored level many times in the board model's game
// (the game's rules and timeline, no scene; boosters and the fail panels'
// offers only when asked, see bot_boosters.h), choosing each move
// greedily by trying every candidate on a copy of the board
// (board_preview.h). The replay check plays the same moves through the game
// scene with the player's finger path and holds the two to each other. Game i uses seed + i for the
// global generator and for its own tie-breaking (the engine's portable
// generator), so each game replays on every platform.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/bot/model_play.h"

namespace blockfuze::app::bot {

struct BotSettings {
  int storedLevel = 1;
  int games = 100;
  std::uint64_t seed = 1;
  // Games are shared out to this many worker processes; each game's result
  // depends on its seed alone, whatever the count.
  int jobs = 1;
  // The first this many games are replayed move by move through the game
  // scene, which must agree with the model after every move.
  int replayCheck = 0;
  // The bot presses the boosters and the fail panels' offers where a player
  // would (bot_boosters.h).
  bool boosters = false;
  std::string assetsFolder;
  std::string dataFolder;  // holds LevelDatas/
};

struct BotReport {
  std::string levelFile;  // the file the stored level plays; empty when the scene never came up
  std::vector<GameResult> games;
};

// The level as the model takes it, read off the stored level's game scene once.
struct LevelForModel {
  board_rules::GameSetup setup;
  std::string levelFile;  // empty when the level could not be played
};
LevelForModel ReadLevel(const BotSettings& settings);

GameResult PlayGame(const BotSettings& settings, std::uint64_t seed, std::string* levelFile = nullptr);
// Plays the game of `seed` in the model, then its moves through the game
// scene: where they first disagree (the move and what differs), or where the
// scene's board breaks (a tile that disagrees with its item, two items on one
// cell); empty when neither happens. First, in the level's first frames, an
// input chosen from the seed (early_input.h) must be refused while the board
// is not final and leave the level as the model starts it;
// `earlyInputPlayed` tells whether the input came before the board was final.
std::string ReplayCheck(const BotSettings& settings, std::uint64_t seed, bool* earlyInputPlayed = nullptr);
BotReport RunGames(const BotSettings& settings);
// All cores of the machine, at least 1.
int DefaultJobs();

// The command: plays the games and prints the summary. 0, or 1 when the
// level could not be played.
int RunBot(const BotSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace blockfuze::app::bot
