/*
 * Decides when the bot uses a booster or a fail panel's offer, and carries that choice into the
 * running scene. PlayABooster weighs the state of the model's game and plays its pick there
 * through Play, so a returned move has already changed the model. ClicksOf turns the same move
 * into button clicks, and PressInScene runs them through the script runner once CloseFullScreenAd
 * has dealt with an ad. The model and the scene stay in step only if each returned move is pressed
 * once and not played in the model again.
 */
#include "app/bot/bot_boosters.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "app/script/script_runner.h"
#include "engine/services/sdk_screen.h"

namespace blockfuze::app::bot {
namespace {

// Closing a full-screen ad: a press every quarter second (its close button
// answers after a countdown), for at most 15 s.
constexpr double kAdCloseWait = 0.25;
constexpr int kMostAdCloses = 60;

int GoalsLeft(const board_rules::ModelGame& game) {
  return std::accumulate(game.goals().begin(), game.goals().end(), 0);
}

// Items of each colour the lightning offers, on the board's listed pieces.
std::array<int, zu::tarn::game::kGoalColorCount> OnTheBoard(const board_rules::ModelGame& game) {
  std::array<int, zu::tarn::game::kGoalColorCount> counts{};
  for (const board_rules::ModelPiece& piece : game.Board().pieces) {
    if (!piece.listed) continue;
    for (const board_rules::ModelItem& item : piece.items)
      if (item.colour >= 0 && item.colour < zu::tarn::game::kGoalColorCount)
        ++counts[static_cast<std::size_t>(item.colour)];
  }
  return counts;
}

script::Command Click(std::string name, std::optional<int> index = std::nullopt) {
  script::Command click;
  click.kind = script::CommandKind::Click;
  click.name = std::move(name);
  click.index = index;
  return click;
}

}  // namespace

const char* NameOf(BoosterUse use) {
  switch (use) {
    case BoosterUse::Hammer:
      return "hammer";
    case BoosterUse::Shuffle:
      return "shuffle";
    case BoosterUse::Lightning:
      return "lightning";
    case BoosterUse::ExtraMoves:
      return "extra moves";
    case BoosterUse::ClearUpperRows:
      return "top rows cleared";
  }
  // With no default case in the switch, a compiler can warn when a new use lacks its name; this
  // return serves values outside the enum.
  return "booster";
}

int LightningColour(const board_rules::ModelGame& game) {
  const auto counts = OnTheBoard(game);
  const std::vector<int>& goals = game.goals();
  int best = -1;
  for (int c = 0; c < static_cast<int>(counts.size()); ++c) {
    if (counts[static_cast<std::size_t>(c)] == 0) continue;
    const auto goal = [&goals](int colour) {
      return colour < static_cast<int>(goals.size()) ? goals[static_cast<std::size_t>(colour)] : 0;
    };
    // The goal count decides first and the item count breaks ties; on a full tie the lower id
    // stays, as both comparisons are strict. With goals 0, 5, 5 and counts 9, 2, 4 the choice goes
    // from 0 to 1 to 2. A colour past the end of the goal list counts as goal 0, so it can still
    // be chosen when nothing better is on the board.
    if (best < 0 || goal(c) > goal(best) ||
        (goal(c) == goal(best) && counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(best)]))
      best = c;
  }
  return best;
}

// Example: 20 moves given and 5 left make 15 used; 30 goal items at the start and 6 left make 24
// met. With 5 moves after, 6 * 15 = 90 is at most 24 * 5 = 120, so the level is nearly won. Before
// the first move there is no pace to judge by, and the answer is false.
bool NearlyWon(const board_rules::ModelGame& game, const GameSoFar& sofar, int movesAfter) {
  const int used = sofar.movesGiven - game.moves();
  const int left = GoalsLeft(game);
  const int met = sofar.startGoals - left;
  // left / movesAfter <= met / used, in whole numbers.
  return used > 0 && movesAfter > 0 && static_cast<long long>(left) * used <= static_cast<long long>(met) * movesAfter;
}

bool Play(board_rules::ModelGame& game, const BoosterMove& move) {
  switch (move.use) {
    case BoosterUse::Hammer:
      return game.Hammer();
    case BoosterUse::Shuffle:
      return game.Shuffle();
    case BoosterUse::Lightning:
      return game.Lightning(move.colour);
    case BoosterUse::ExtraMoves:
      return game.ExtraMoves();
    case BoosterUse::ClearUpperRows:
      return game.ClearUpperRows();
  }
  return false;
}

std::optional<BoosterMove> PlayABooster(board_rules::ModelGame& game, const board_rules::GameSetup& setup,
                                        const GameSoFar& sofar, bool locked) {
  // Trying a move plays it: success returns the move, and a refusal by the game gives nullopt,
  // which lets the caller go on to its next choice.
  const auto tried = [&game](BoosterMove move) -> std::optional<BoosterMove> {
    if (Play(game, move)) return move;
    return std::nullopt;
  };
  if (game.ended()) {
    // A count below zero is taken as zero, so that it doesn't eat into the moves an offer adds.
    const int movesLeft = std::max(game.moves(), 0);
    if (game.outcome() == board_rules::Outcome::MovesOut && NearlyWon(game, sofar, movesLeft + setup.extraMoves))
      return tried({BoosterUse::ExtraMoves});
    // Clearing rows adds no moves to this forecast, so the pace must hold over the moves still
    // left; with none left NearlyWon is false and the offer is passed over.
    if (game.outcome() == board_rules::Outcome::BoardFull && NearlyWon(game, sofar, movesLeft))
      return tried({BoosterUse::ClearUpperRows});
    return std::nullopt;
  }
  const int colour = LightningColour(game);
  if (locked) {
    if (auto hammer = tried({BoosterUse::Hammer})) return hammer;
    if (colour >= 0)
      if (auto lightning = tried({BoosterUse::Lightning, colour})) return lightning;
    return tried({BoosterUse::Shuffle});
  }
  // The locked branch above has returned by now, so boosterLast holds back only the lightning
  // between moves, not the boosters that free a locked board.
  if (colour < 0 || sofar.boosterLast) return std::nullopt;
  // It meets every goal left: only its colour is left, and the board holds enough.
  const int left = GoalsLeft(game);
  const int goal = game.goals()[static_cast<std::size_t>(colour)];
  // A goal equal to the sum of all goals means no other colour has items left to collect. With
  // goals 0, 0, 4 and five items of colour 2 on the board it finishes; with goals 0, 1, 4 the sum
  // is 5 and it doesn't.
  const bool finishes = left > 0 && goal == left && OnTheBoard(game)[static_cast<std::size_t>(colour)] >= goal;
  if (finishes || game.moves() == 1) return tried({BoosterUse::Lightning, colour});
  return std::nullopt;
}

std::vector<script::Command> ClicksOf(const BoosterMove& move) {
  switch (move.use) {
    case BoosterUse::Hammer:
      return {Click("_hammerBoosterButton")};
    case BoosterUse::Shuffle:
      return {Click("_shuffleButton")};
    case BoosterUse::Lightning:
      // The button opens the colour choice; the colour is the press.
      return {Click("_explodeBoosterButton"), Click("_thunderSelectionButtons", move.colour)};
    case BoosterUse::ExtraMoves:
      return {Click("_extraMoveCountButton")};
    case BoosterUse::ClearUpperRows:
      return {Click("_explodeLastRows")};
  }
  return {};
}

std::string CloseFullScreenAd(engine::Runtime& runtime, script::ScriptRunner& runner) {
  std::string error;
  script::Command wait;
  wait.kind = script::CommandKind::Wait;
  wait.seconds = kAdCloseWait;
  const script::Command close = Click("AdClose");
  // The screen is checked before each press, so with no ad up this returns at once without a click
  // or a wait.
  for (int i = 0; i < kMostAdCloses && runtime.sdkScreen() != engine::SdkScreen::None; ++i)
    if (!runner.Run(close, error) || !runner.Run(wait, error)) return error;
  return {};
}

std::string PressInScene(engine::Runtime& runtime, script::ScriptRunner& runner, const BoosterMove& move) {
  if (std::string error = CloseFullScreenAd(runtime, runner); !error.empty()) return error;
  std::string error;
  // The clicks run in order and stop at the first one refused, so a colour is not pressed after
  // its opening button was turned down.
  for (const script::Command& click : ClicksOf(move))
    if (!runner.Run(click, error)) return error;
  script::Command settle;
  settle.kind = script::CommandKind::Settle;
  runner.Run(settle, error);
  return {};
}

}  // namespace blockfuze::app::bot
