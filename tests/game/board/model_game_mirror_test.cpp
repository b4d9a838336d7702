// The board the model's game keeps up step by step (after a slide, a fall, a
// fed piece) must be the board read afresh from its pieces after every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/board/model_game.h"
#include "game/board/model_game_fixture.h"

namespace {

using board_rules::BoardModel;
using board_rules::ModelGame;
using namespace model_game_test;

// The first difference between the two boards, or empty.
std::string Difference(const BoardModel& kept, const BoardModel& fresh) {
  if (kept.width() != fresh.width() || kept.height() != fresh.height()) return "size";
  for (int c = 0; c < kept.width(); ++c)
    for (int r = 0; r < kept.rows(); ++r) {
      const board_rules::BoardCell& a = kept.At(c, r);
      const board_rules::BoardCell& b = fresh.At(c, r);
      if (a.taken != b.taken || a.piece != b.piece || a.item != b.item || a.colour != b.colour)
        return "cell " + std::to_string(c) + "," + std::to_string(r);
    }
  if (kept.pieces.size() != fresh.pieces.size()) return "piece count";
  for (std::size_t p = 0; p < kept.pieces.size(); ++p) {
    const board_rules::ModelPiece& a = kept.pieces[p];
    const board_rules::ModelPiece& b = fresh.pieces[p];
    if (a.originColumn != b.originColumn || a.width != b.width || a.height != b.height || a.fuze != b.fuze ||
        a.horizontal != b.horizontal || a.heldItems != b.heldItems || a.listed != b.listed ||
        a.items.size() != b.items.size())
      return "piece " + std::to_string(p);
    for (std::size_t k = 0; k < a.items.size(); ++k) {
      const board_rules::ModelItem& x = a.items[k];
      const board_rules::ModelItem& y = b.items[k];
      if (x.column != y.column || x.row != y.row || x.worldColumn != y.worldColumn || x.worldRow != y.worldRow ||
          x.localRow != y.localRow || x.colour != y.colour)
        return "item " + std::to_string(k) + " of piece " + std::to_string(p);
    }
  }
  return {};
}

TEST(ModelGameMirror, TheKeptBoardIsTheBoardReadAfreshAfterEveryMove) {
  // Singles and pairs of three colours: slides, falls, clears, splits, fuzes
  // and feeds all come up within a few dozen moves.
  const std::vector<Placed> start = {
      {kPair, 0, 0, {0, 1}}, {kSingle, 2, 0, {1}},  {kSingle, 3, 0, {2}}, {kPair, 0, 1, {2, 0}},
      {kSingle, 2, 1, {0}},  {kPair, 2, 2, {1, 1}}, {kSingle, 0, 2, {2}}, {kSingle, 3, 3, {0}},
  };
  int moves = 0, taps = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    ModelGame game(SetupOf(start, 60, {30, 30, 30, 0, 0}), seed);
    engine::Random chooser(seed * 31 + 7);
    for (int turn = 0; turn < 60 && !game.ended(); ++turn) {
      const int count = static_cast<int>(game.Board().pieces.size());
      const int p = chooser.Range(0, count);
      const bool played = game.Board().pieces[static_cast<std::size_t>(p)].fuze
                              ? (++taps, game.Tap(p))
                              : game.Drag(p, chooser.Range(0, kWidth)) || game.Feed();
      if (!played) break;
      ++moves;
      const std::string d = Difference(game.Board(), game.BoardReadAfresh());
      ASSERT_TRUE(d.empty()) << "seed " << seed << ", move " << turn + 1 << ": " << d;
    }
  }
  // The game did come to the steps under test.
  EXPECT_GT(moves, 400);
  EXPECT_GT(taps, 0);
}

}  // namespace
