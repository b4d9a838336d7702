// The bot's pure board model: what a move clears once everything has fallen,
// and how low it leaves the board.
#include "app/bot/board_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using blockfuze::app::bot::Better;
using blockfuze::app::bot::Evaluate;
using blockfuze::app::bot::SimBoard;
using blockfuze::app::bot::SimMove;

// Rows top first; each cell is a colour digit and a piece letter, ". " empty,
// "F" in the colour place a fuze item.
SimBoard Board(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size() / 2);
  SimBoard b(width, height);
  for (int y = 0; y < height; ++y)
    for (int c = 0; c < width; ++c) {
      const std::string& row = rows[static_cast<std::size_t>(height - 1 - y)];
      const char colour = row[static_cast<std::size_t>(2 * c)];
      if (colour == '.') continue;
      b.Set(c, y, row[static_cast<std::size_t>(2 * c + 1)] - 'a', colour == 'F' ? SimBoard::kFuzeColour : colour - '0');
    }
  return b;
}

SimMove Slide(int piece, int dx) {
  SimMove m;
  m.pieceId = piece;
  m.dx = dx;
  return m;
}

TEST(BotBoardSim, ScoresEachMoveByWhatItClearsAfterTheFalls) {
  // Piece b (a blue single) slid left lines up three blue with the pair a;
  // piece c above it then falls into the gap. Slid right, nothing clears.
  const SimBoard b = Board({
      ". . . 2c. ",
      "0a0a. 0b. ",
  });
  const auto lined = Evaluate(b, Slide(1, -1));
  ASSERT_TRUE(lined.valid);
  EXPECT_EQ(lined.cleared, 3);
  EXPECT_EQ(lined.highest, 1);  // c fell to the floor
  EXPECT_EQ(lined.filled, 1);

  const auto apart = Evaluate(b, Slide(1, 1));
  ASSERT_TRUE(apart.valid);
  EXPECT_EQ(apart.cleared, 0);
  EXPECT_TRUE(Better(lined, apart));

  // Onto another piece, or off the board: not a move.
  EXPECT_FALSE(Evaluate(b, Slide(1, -2)).valid);
  EXPECT_FALSE(Evaluate(b, Slide(1, 2)).valid);
}

TEST(BotBoardSim, WhatIsLeftOfAClearedPieceFallsAndChains) {
  // The pair x (blue under yellow) slid left completes the blue row; its
  // yellow falls on alone and the yellows p and q drop beside it: a second
  // clear, and the board is empty.
  const SimBoard b = Board({
      "1p1q. 1x",
      "0a0b. 0x",
  });
  const auto chain = Evaluate(b, Slide('x' - 'a', -1));
  ASSERT_TRUE(chain.valid);
  EXPECT_EQ(chain.cleared, 6);
  EXPECT_EQ(chain.highest, 0);
  EXPECT_EQ(chain.filled, 0);
}

TEST(BotBoardSim, AFuzeClearsItsLineButIsNotCredited) {
  const SimBoard b = Board({
      "3b. ",
      "1b2c",
      "Fd0a",
  });
  struct Case {
    bool horizontal;
    int cleared, highest, filled;
  };
  // Along row 0 only a goes, and b and c come down; along column 0 the
  // pair b goes and a and c stay.
  for (const Case& k : {Case{true, 1, 2, 3}, Case{false, 2, 2, 2}}) {
    SCOPED_TRACE(k.horizontal);
    SimMove fire;
    fire.fuze = true;
    fire.column = 0;
    fire.row = 0;
    fire.horizontal = k.horizontal;
    const auto o = Evaluate(b, fire);
    ASSERT_TRUE(o.valid);
    EXPECT_EQ(o.cleared, k.cleared);
    EXPECT_EQ(o.highest, k.highest);
    EXPECT_EQ(o.filled, k.filled);
  }
  SimMove wrong;
  wrong.fuze = true;
  wrong.column = 1;  // no fuze there
  EXPECT_FALSE(Evaluate(b, wrong).valid);
}

}  // namespace
