#pragma once
// What a move did, step by step, each on the fixed-step frame it happens:
// the board scene plays these back with its animations and sounds, and tests
// of the rules read them. Frames count from the frame of the input (0).
#include <cstdint>
#include <vector>

#include "game/board/slot_ids.h"

namespace board_rules {

enum class Outcome { Playing, Won, MovesOut, BoardFull };

enum class TurnEventKind {
  Fell,           // piece: to origin row `row`, `value` rows down
  MoveCounted,    // `value`: the moves left
  BigClear,       // item: the first of `value` items of `colour` cleared together, which counts them once more
  Cleared,        // item of piece, colour, at (column, row): off the board, earning `value` coins
  FuzeMade,       // piece: a fuze piece of template `value` at (column, row), its one item `item`
  FuzeFired,      // piece: the fuze item `item` at (column, row) fires its line (`flag`: a row, else a column)
  Blasted,        // item of piece, colour, at (column, row): taken by the last fired fuze's blast, on its side
                  // ahead (`flag`) or behind, earning `value` coins
  BlastReached,   // item: the blast's front reaches it and it goes (a fuze among them fires next)
  Struck,         // item of piece, colour, at (column, row): taken by a booster or an offer, earning `value` coins
  Recoloured,     // item: the shuffle gave it `colour`
  Split,          // piece: its item `item` is now the one-item piece `other`
  PieceLeft,      // piece: off the board's list, with no item left
  Fed,            // piece of template `value` enters at origin (column, row); `colours` by item, `items` its ids
  GoalChanged,    // a credit to `colour`: its goal is now `value`
  CoinsChanged,   // the balance is now `value`
  LevelEnded,     // how: `value` is an Outcome; `flag` for a board no piece can leave
  PassBegan,      // a pass over the board starts: the board takes no input until the turn is over
  LevelReopened,  // an offer took the ended level up again
  TouchBack,      // the turn is over: the board takes input again, unless the level ended
};

struct TurnEvent {
  std::int64_t frame = 0;
  TurnEventKind kind = TurnEventKind::TouchBack;
  PieceId piece;
  ItemId item;
  PieceId other;
  int column = 0, row = 0;
  int colour = 0;
  int value = 0;
  bool flag = false;
  std::vector<int> colours;
  std::vector<ItemId> items;
};

using TurnLog = std::vector<TurnEvent>;

}  // namespace board_rules
