#pragma once
// The level file records.
#include <cstddef>
#include <optional>
#include <vector>

namespace zu::tarn::game {

// Goals are counted for colour ids 0 to 4: the goal slots, the lightning's
// colour choice and the per-colour goal sounds all have this many.
inline constexpr int kGoalColorCount = 5;
// Colour ids an item can have: the rows of the colour and sprite tables. They
// all match; the fuze piece's reserved id is outside them.
inline constexpr int kItemColourCount = 10;

// The limits of a level file, shared by the game and the level checker. A
// board is at most this many cells a side.
inline constexpr int kMaxBoardSide = 100;
// Every piece holds at least one item and no two share a cell, so no board
// holds more pieces than the largest one has cells (its two entry rows count).
inline constexpr int kMaxLevelPieces = kMaxBoardSide * (kMaxBoardSide + 2);
// Room for that many pieces written out with indentation (about 400 bytes
// each); the shipped files are a few kilobytes. A larger file is not read.
inline constexpr std::size_t kMaxLevelFileBytes = std::size_t{4} << 20;

struct LevelData {
  int PrefabID = 0;
  std::optional<std::vector<int>> ColorID;  // null when the file has none
  int PositionX = 0;
  int PositionY = 0;
  bool operator==(const LevelData&) const = default;
};

struct WrapperLevelData {
  int Height = 0;
  int Width = 0;
  int MoveCount = 0;
  std::optional<std::vector<int>> TargetColorsCount;
  std::optional<std::vector<LevelData>> LevelDataList;
  bool operator==(const WrapperLevelData&) const = default;
};

}  // namespace zu::tarn::game
