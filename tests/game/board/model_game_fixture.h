#pragma once
// A small level for the board model's game, made in memory: four columns,
// eight rows and the two entry rows, templates of one item, two side by side
// and a fuze, and a player with 1,000 coins past every booster's first use.
#include <array>
#include <optional>
#include <utility>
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

// The small level's templates: one item, two side by side, a fuze.
inline WrapperContainerItem SmallTemplates() {
  return {{
      {.Width = 1, .Height = 1, .Items = {{0, 0, 0}}},
      {.Width = 2, .Height = 1, .Items = {{0, 0, 0}, {1, 0, 0}}},
      {.Width = 1, .Height = 1, .IsFuze = true, .Items = {{0, 0, board_rules::kFuzeColour}}},
  }};
}

// A level made in memory: its board, moves and goals, the templates it is
// built and fed from, and the player's stored level and first uses. The
// defaults are the small level's.
struct LevelOf {
  int width = kWidth, height = kHeight, moves = 10;
  std::vector<int> goals = {3, 3, 3, 0, 0};
  WrapperContainerItem templates = SmallTemplates();
  std::vector<ContainerTemplate> fuzePrefabs = {
      {.Width = 1, .Height = 1, .IsFuze = true, .Items = {{0, 0, board_rules::kFuzeColour}}}};
  int storedLevel = 10;
  std::array<bool, 3> boosterUsed = {true, true, true};
};

inline board_rules::GameSetup SetupOf(LevelOf level, const std::vector<Placed>& pieces) {
  board_rules::GameSetup setup;
  setup.templates = std::move(level.templates);
  setup.fuzePrefabs = std::move(level.fuzePrefabs);
  setup.level.Width = level.width;
  setup.level.Height = level.height;
  setup.level.MoveCount = level.moves;
  setup.level.TargetColorsCount = std::move(level.goals);
  std::vector<zu::tarn::game::LevelData> list;
  for (const Placed& p : pieces)
    list.push_back({p.prefab, p.colours.empty() ? std::nullopt : std::optional(p.colours), p.column, p.row});
  setup.level.LevelDataList = std::move(list);
  setup.storedLevel = level.storedLevel;
  setup.boosterUsed = level.boosterUsed;
  return setup;
}

// The small level with these pieces, moves and goals.
inline board_rules::GameSetup SetupOf(const std::vector<Placed>& pieces, int moves = 10,
                                      std::vector<int> goals = {3, 3, 3, 0, 0}) {
  return SetupOf(LevelOf{.moves = moves, .goals = std::move(goals)}, pieces);
}

}  // namespace model_game_test
