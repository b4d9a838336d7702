#pragma once
// One game of the level bot in the board model's game alone: each move
// chosen greedily (greedy_choice.h), boosters and offers pressed where a
// player would when asked (bot_boosters.h). Pure: nothing outside the game
// and the preview it is lent changes, so games play side by side on threads.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/bot/bot_boosters.h"
#include "app/bot/bot_moves.h"
#include "game/board/board_preview.h"
#include "game/board/model_game.h"

namespace blockfuze::app::bot {

struct GameResult {
  bool won = false;
  // Stopped without an end: no piece could move (then only boosters could
  // help, and the game does not end the level), or no move was taken.
  bool stuck = false;
  // Lost because a fed piece found no room, the board not locked.
  bool boardFull = false;
  int movesUsed = 0;
  int movesLeft = 0;  // on the counter at the end
  double simulatedSeconds = 0;
  int turns = 0;                                // moves and presses
  std::array<int, kBoosterUses> boosterUses{};  // by BoosterUse
  bool operator==(const GameResult&) const = default;
};

// One thing the bot did: a move on the board, or a booster or offer pressed.
struct Played {
  BotMove move;
  std::optional<BoosterMove> booster;
};

struct ModelPlay {
  GameResult result;
  std::vector<Played> moves;
};

// Game `seed`: the game's generator and the bot's tie-breaking both come
// from it. `preview` only lends its storage: one kept from game to game
// allocates less, and every turn loads it afresh.
ModelPlay PlayInModel(const board_rules::GameSetup& setup, std::uint64_t seed, bool boosters,
                      board_rules::MovePreview& preview);

}  // namespace blockfuze::app::bot
