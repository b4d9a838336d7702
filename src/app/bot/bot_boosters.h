#pragma once
// The level bot's boosters and play-on offers (--boosters): where a player
// would press one, how the model's game takes it, and the buttons the scene's
// replay presses for it.
//   - On a locked board: the hammer, else the lightning, else the shuffle,
//     the first the game takes.
//   - The lightning also when it alone meets every goal left, and on the
//     last move, once between two moves; always on the goal colour on the
//     board with the most goal items left (then the colour with the most
//     items there).
//   - An offer of a fail panel when the coins allow and the level is nearly
//     won: the goal items left are at most what the moves after the offer
//     would meet at the pace of the moves so far.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_command.h"
#include "engine/runtime/runtime.h"
#include "game/board/model_game.h"

namespace blockfuze::app::script {
class ScriptRunner;
}

namespace blockfuze::app::bot {

enum class BoosterUse { Hammer, Shuffle, Lightning, ExtraMoves, ClearUpperRows };
inline constexpr int kBoosterUses = 5;
const char* NameOf(BoosterUse use);

struct BoosterMove {
  BoosterUse use = BoosterUse::Hammer;
  int colour = -1;  // the lightning's
};

// The game so far: its goal items at the start, the moves it was given (the
// level's and the offers'), and whether the last thing pressed was a booster.
struct GameSoFar {
  int startGoals = 0;
  int movesGiven = 0;
  bool boosterLast = false;
};

// The colour the lightning takes on this game's board; -1 when the board
// holds none of the colours it offers.
int LightningColour(const board_rules::ModelGame& game);
// Whether the goal items left are at most what `movesAfter` moves would meet
// at the game's pace so far.
bool NearlyWon(const board_rules::ModelGame& game, const GameSoFar& sofar, int movesAfter);

// What the bot presses now, already played in `game`; nothing when it
// presses nothing. `locked`: no piece can move.
std::optional<BoosterMove> PlayABooster(board_rules::ModelGame& game, const board_rules::GameSetup& setup,
                                        const GameSoFar& sofar, bool locked);
bool Play(board_rules::ModelGame& game, const BoosterMove& move);

// The scene's buttons for it, in order, as the script's clicks.
std::vector<script::Command> ClicksOf(const BoosterMove& move);
// A full-screen ad (one comes with a lost level, a moment later) closed as a
// player closes it: its close button answers after a countdown. Why the
// script refused the press, or empty.
std::string CloseFullScreenAd(engine::Runtime& runtime, script::ScriptRunner& runner);
// Presses the buttons in the game scene as a player's finger would, a
// full-screen ad closed first, then lets the board settle; why the script
// refused them, or empty.
std::string PressInScene(engine::Runtime& runtime, script::ScriptRunner& runner, const BoosterMove& move);

}  // namespace blockfuze::app::bot
