// Grid coordinates, grids and matrix ids.
#include "game/framework/grid/grid.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <unordered_set>

#include "engine/core/json_reader.h"
#include "engine/services/log_capture.h"
#include "game/framework/utility/matrix_id.h"

namespace Tarn {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of Coord;
// elsewhere, failures would not print the text form.
void PrintTo(const Coord& c, std::ostream* out) { *out << c.ToString(); }
}  // namespace Tarn

namespace {

using Tarn::Coord;
using Tarn::Grid;
using zu::tarn::framework::utility::MatrixId;

TEST(Coord, NamedValuesTextAndEquality) {
  const std::pair<Coord, Coord> named[] = {
      {Coord::zero, {0, 0}},  {Coord::one, {1, 1}},   {Coord::up, {0, 1}},        {Coord::down, {0, -1}},
      {Coord::left, {-1, 0}}, {Coord::right, {1, 0}}, {Coord::Default, {-1, -1}},
  };
  for (const auto& [value, expected] : named) EXPECT_EQ(value, expected) << value.ToString();

  EXPECT_EQ(Coord(2, 3).ToString(), "Coord = X: 2, Y: 3");
  EXPECT_EQ(Coord(-4, 0).ToString(), "Coord = X: -4, Y: 0");
  EXPECT_TRUE(Coord(2, 3).Equals(Coord(2, 3)));
  EXPECT_FALSE(Coord(2, 3) == Coord(3, 2));
  EXPECT_TRUE(Coord(2, 3) != Coord(2, 4));
}

TEST(Coord, HashesFollowEqualityAndTellSwappedPartsApart) {
  EXPECT_EQ(Coord(5, -7).GetHashCode(), Coord(5, -7).GetHashCode());
  // Guards against a symmetric mix of the two parts, such as a plain sum, which would give both
  // the same hash.
  EXPECT_NE(Coord(1, 2).GetHashCode(), Coord(2, 1).GetHashCode());
  std::unordered_set<Coord> cells;
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 3; ++y) cells.insert({x, y});
  cells.insert({0, 0});
  // Seven by seven values make 49; the second {0, 0} adds nothing.
  EXPECT_EQ(cells.size(), 49u);
}

TEST(Coord, ArithmeticAndDistance) {
  EXPECT_EQ(Coord(2, -3) * 3, Coord(6, -9));
  EXPECT_EQ(Coord(2, -3) + Coord::one, Coord(3, -2));
  EXPECT_EQ(Coord(INT_MAX, 0) + Coord::one, Coord(INT_MIN, 1));  // wraps instead of overflowing
  EXPECT_FLOAT_EQ(Coord::Distance({0, 0}, {3, 4}), 5.f);
  EXPECT_FLOAT_EQ(Coord::Distance({-2, 1}, {-2, 1}), 0.f);
  // The difference is 2^32 - 1, which does not fit an int, so the parts must be widened before
  // they are subtracted.
  EXPECT_FLOAT_EQ(Coord::Distance({INT_MIN, 0}, {INT_MAX, 0}), 4294967295.f);
}

TEST(Grid, ThreeByTwoWithUnitCells) {
  const Grid<> grid(3, 2, {0, 0}, 1, 1);
  // Left and Top are the centre of cell (0, 0), not the grid's edge: 3 / 2 - 1 / 2 = 1 to the left
  // and 2 / 2 - 1 / 2 = 0.5 up. Rows count downwards, so row 1 lies at -0.5.
  EXPECT_FLOAT_EQ(grid.Left(), -1);
  EXPECT_FLOAT_EQ(grid.Top(), 0.5f);
  EXPECT_EQ(grid.GetPosition({0, 0}), engine::Vec2(-1, 0.5f));
  EXPECT_EQ(grid.GetPosition({2, 1}), engine::Vec2(1, -0.5f));
  EXPECT_EQ(grid.GetCoord({-1, 0.5f}), Coord(0, 0));
  const auto bounds = grid.GetBounds();
  EXPECT_EQ(bounds.center, engine::Vec3(0, 0, 0));
  // The bounds run to the outer edges of the cells, half a cell beyond the centres on each side.
  EXPECT_EQ(bounds.size(), engine::Vec3(3, 2, 0));

  // The last valid coordinate is one less than the size in each direction, and each side is
  // crossed on its own.
  const std::pair<Coord, bool> validity[] = {
      {{0, 0}, true}, {{2, 1}, true}, {{3, 0}, false}, {{0, 2}, false}, {{-1, 0}, false}, {{0, -1}, false},
  };
  for (const auto& [c, valid] : validity) EXPECT_EQ(grid.IsValid(c), valid) << c.ToString();
}

// Exact for unit cells, the size every grid of the game uses: GetCoord
// subtracts Left after scaling, GetPosition adds it before.
TEST(Grid, PositionsAndCoordsRoundTripAroundAnOrigin) {
  const Grid<> grid(5, 4, {10, -3}, 1, 1);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(grid.GetCoord(grid.GetPosition({x, y})), Coord(x, y));
}

TEST(Grid, HalfwayPointsGoToTheEvenCell) {
  const Grid<> grid(3, 2, {0, 0}, 1, 1);
  // x: p.x + 1 is the cell; y: 0.5 - p.y is the cell.
  EXPECT_EQ(grid.GetCoord({-0.5f, 0}), Coord(0, 0));  // 0.5 -> 0
  EXPECT_EQ(grid.GetCoord({0.5f, 1}), Coord(2, 0));   // 1.5 -> 2, -0.5 -> 0
  // Row 2 does not exist in a grid of two rows: GetCoord does not clamp, so callers need IsValid
  // for points that may lie outside.
  EXPECT_EQ(grid.GetCoord({1.5f, -2}), Coord(2, 2));  // 2.5 -> 2, 2.5 -> 2
  EXPECT_EQ(grid.GetCoord({-0.6f, 0.4f}), Coord(0, 0));
  EXPECT_EQ(grid.GetCoord({-0.4f, -0.6f}), Coord(1, 1));
}

TEST(Grid, LeftUsesTheVerticalUnitAndTopTheHorizontalOne) {
  const Grid<> grid(4, 2, {0, 0}, 2, 1);
  EXPECT_FLOAT_EQ(grid.Left(), -(4 * 0.5f - 1 * 0.5f));
  EXPECT_FLOAT_EQ(grid.Top(), 2 * 0.5f - 2 * 0.5f);
  // Positions step by 2 across and 1 down from the corner (-1.5, 0), which gives (0.5, -1).
  EXPECT_EQ(grid.GetPosition({1, 1}), engine::Vec2(-1.5f + 2, 0 - 1));
}

TEST(Grid, BoundsAddTheOriginIntoTheExtent) {
  // The extent sums the distances of the first and last cell from the world
  // centre, so an origin off zero widens the box.
  const Grid<> grid(3, 1, {10, 0}, 1, 1);
  const auto bounds = grid.GetBounds();
  EXPECT_EQ(bounds.center, engine::Vec3(10, 0, 0));
  // One cell width, plus 9 to the first cell and 11 to the last, halved: 10.5. With the origin at
  // zero it would be (1 + 1 + 1) / 2 = 1.5.
  EXPECT_FLOAT_EQ(bounds.extents.x, (1 + 9 + 11) / 2.f);
  EXPECT_FLOAT_EQ(bounds.extents.y, 0.5f);
  EXPECT_FLOAT_EQ(bounds.extents.z, 0);
}

TEST(GridOfValues, CellsStartAtTheDefaultAndOffGridAccessIsRefused) {
  Grid<int> grid(3, 2, 7, {0, 0}, 1, 1);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(grid(x, y), 7);
  grid(2, 1) = 4;
  grid.SetValue({0, 1}, 5);
  EXPECT_EQ(grid.GetValue({2, 1}), 4);
  EXPECT_EQ(grid(0, 1), 5);
  EXPECT_EQ(grid(1, 0), 7);

  testing_support::LogCapture log;
  grid.SetValue({3, 0}, 9);
  EXPECT_EQ(grid.GetValue({3, 0}), 7);
  EXPECT_EQ(grid.GetValue({-1, -1}), 7);
  // One line for the refused write and one for each refused read; the reads fall back to the
  // default of 7.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(grid(0, 0), 7);  // the refused write went nowhere
}

TEST(GridOfValues, BoolCellsAreRealReferences) {
  Grid<bool> grid(2, 2, false, {0, 0}, 1, 1);
  // Binding a bool& needs cells stored as real bools; std::vector<bool> hands out proxy objects
  // and this would not compile.
  bool& cell = grid(1, 0);
  cell = true;
  EXPECT_TRUE(grid.GetValue({1, 0}));
  EXPECT_FALSE(grid.GetValue({0, 1}));
}

TEST(MatrixId, OperatorsAndText) {
  EXPECT_FALSE(MatrixId(1, 2) != MatrixId(1, 2));
  EXPECT_TRUE(MatrixId(1, 2) == MatrixId(1, 2));
  EXPECT_TRUE(MatrixId(1, 2) != MatrixId(2, 1));
  EXPECT_EQ(MatrixId(1, 2).ToString(), "[1,2]");
  EXPECT_EQ((MatrixId(1, 2) + MatrixId(3, -5)).ToString(), "[4,-3]");
  EXPECT_EQ((MatrixId(1, -2) * 3).ToString(), "[3,-6]");
  MatrixId id(0, 0);
  // Different values for row and column, so that setters or getters that mixed them up would show.
  id.SetRowId(8);
  id.SetColId(9);
  EXPECT_EQ(id.RowId(), 8);
  EXPECT_EQ(id.ColId(), 9);
}

TEST(MatrixId, JsonRoundTrip) {
  const engine::Json json = ToJson(MatrixId(4, 11));
  EXPECT_EQ(json.Dump(), R"({"RowId":4,"ColId":11})");
  EXPECT_EQ(engine::ParseJson(json.Dump()).value.Get<MatrixId>(), MatrixId(4, 11));
  // A field missing from the JSON reads as 0 and is not an error.
  EXPECT_EQ(engine::ParseJson(R"({"ColId":3})").value.Get<MatrixId>(), MatrixId(0, 3));
}

}  // namespace
