#pragma once
// A small level for the board model's game, made in memory: four columns,
// eight rows and the two entry rows, templates of one item, two side by side
// and a fuze, and a player with 1,000 coins past every booster's first use.
#include <optional>
#include <vector>

#include "game/board/model_game.h"

namespace model_game_test {

constexpr int kSingle = 0, kPair = 1, kFuze = 2;  // template ids: one item, two side by side, a fuze
constexpr int kWidth = 4, kHeight = 8;            // the playing rows; two entry rows above them
constexpr int kRows = kHeight + 2;

struct Placed {
  int prefab = kSingle;
  int column = 0, row = 0;
  std::vector<int> colours;  // none: the template's
};

inline board_rules::GameSetup SetupOf(const std::vector<Placed>& pieces, int moves = 10,
                                      std::vector<int> goals = {3, 3, 3, 0, 0}) {
  board_rules::GameSetup setup;
  setup.templates.DraggableItemContainers = {
      {.Width = 1, .Height = 1, .Items = {{0, 0, 0}}},
      {.Width = 2, .Height = 1, .Items = {{0, 0, 0}, {1, 0, 0}}},
      {.Width = 1, .Height = 1, .IsFuze = true, .Items = {{0, 0, board_rules::kFuzeColour}}},
  };
  setup.fuzePrefabs = {{.Width = 1, .Height = 1, .IsFuze = true, .Items = {{0, 0, board_rules::kFuzeColour}}}};
  setup.level.Width = kWidth;
  setup.level.Height = kHeight;
  setup.level.MoveCount = moves;
  setup.level.TargetColorsCount = std::move(goals);
  std::vector<zu::tarn::game::LevelData> list;
  for (const Placed& p : pieces)
    list.push_back({p.prefab, p.colours.empty() ? std::nullopt : std::optional(p.colours), p.column, p.row});
  setup.level.LevelDataList = std::move(list);
  setup.storedLevel = 10;
  setup.coins = 1000;
  setup.boosterUsed = {true, true, true};
  return setup;
}

}  // namespace model_game_test
