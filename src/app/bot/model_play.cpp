#include "app/bot/model_play.h"

#include <numeric>

#include "app/bot/greedy_choice.h"
#include "engine/core/random.h"

namespace blockfuze::app::bot {
namespace {

constexpr int kMoveCap = 400;  // a game that runs on this long has stalled
// The bot's own draws come from another stream than the game's of the same seed.
constexpr std::uint64_t kTieStream = 0xb07b07b07b07b07bull;
// A drag as the script's finger plays it: down, a slide of 0.1 a frame, held
// past a tap, up (frames of game time the model does not count).
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kDragOverheadFrames = 12;

}  // namespace

ModelPlay PlayInModel(const board_rules::GameSetup& setup, std::uint64_t seed, bool boosters,
                      board_rules::MovePreview& preview) {
  ModelPlay play;
  board_rules::ModelGame game(setup, seed);
  game.KeepLog(false);  // the bot reads the board and the outcome alone
  engine::Random ties(seed ^ kTieStream);
  GameSoFar sofar{std::accumulate(game.goals().begin(), game.goals().end(), 0), game.moves()};
  std::vector<BotMove> moves;
  for (int turn = 0; turn < kMoveCap; ++turn) {
    const BotMove* move = nullptr;
    moves.clear();
    if (!game.ended()) {
      const board_rules::BoardModel& board = game.Board();
      MovesOf(board, moves);
      move = Choose(board, moves, ties, preview);
    }
    if (boosters) {
      // Chosen on the board before the move: a booster changes it.
      if (const auto pressed = PlayABooster(game, setup, sofar, move == nullptr)) {
        if (pressed->use == BoosterUse::ExtraMoves) sofar.movesGiven += setup.extraMoves;
        sofar.boosterLast = true;
        ++play.result.boosterUses[static_cast<std::size_t>(pressed->use)];
        play.moves.push_back({{}, pressed});
        ++play.result.turns;
        continue;
      }
    }
    if (!move) break;
    const bool played = move->column < 0 ? game.Tap(move->piece) : game.Drag(move->piece, move->column);
    if (!played) break;
    sofar.boosterLast = false;
    play.moves.push_back({*move, std::nullopt});
    ++play.result.turns;
  }
  GameResult& r = play.result;
  r.won = game.outcome() == board_rules::Outcome::Won;
  // Locked: still open (the player had a booster left to try), or ended by
  // the game because nothing could help.
  r.stuck = !game.ended() || (!r.won && game.moves() > 0 && board_rules::IsLocked(game.Board()));
  r.boardFull = !r.stuck && game.outcome() == board_rules::Outcome::BoardFull;
  r.movesUsed = sofar.movesGiven - game.moves();
  r.movesLeft = game.moves();
  r.simulatedSeconds = game.seconds() + static_cast<double>(r.turns * kDragOverheadFrames) * kFrameSeconds;
  return play;
}

}  // namespace blockfuze::app::bot
