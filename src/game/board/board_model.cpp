#include "game/board/board_model.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

#include "game/boosters/booster_keys.h"

namespace board_rules {
namespace {

bool IsFree(const BoardModel& b, int c, int r) { return !b.At(c, r).taken; }

// An occupied cell blocks piece `p` unless one of its own items is
// registered there (an occupied cell with no item registered blocks too).
bool Blocks(const BoardModel& b, int p, int c, int r) {
  const BoardCell& cell = b.At(c, r);
  return cell.taken && cell.piece != p;
}

// The least room any item recorded (0 when none did).
class LeastRoom {
 public:
  void Record(int room) { least_ = std::min(least_, room); }
  int value() const { return least_ == INT_MAX ? 0 : least_; }

 private:
  int least_ = INT_MAX;
};

}  // namespace

// Gives the leftmost column the piece's origin can slide to. Each item walks left along its row to
// the first blocker, and the tightest item limits the whole piece. With an item at column 4 and a
// blocker at 1, the room is |2 - 4| = 2, so an origin at 4 may go to 2; another item with room 1
// would hold it at 3.
int LeftEnd(const BoardModel& b, int p, int minX) {
  const ModelPiece& piece = b.pieces[static_cast<std::size_t>(p)];
  LeastRoom room;
  for (const ModelItem& item : piece.items) {
    const int x = item.worldColumn;
    const int r = item.row;
    if (x - 1 < 0) {
      room.Record(std::abs(minX - x));
      continue;
    }
    for (int c = x - 1; c >= 0; --c) {
      if (Blocks(b, p, c, r)) {
        room.Record(std::abs((c + 1) - x));
        break;
      }
      // Reaching the edge over free cells; an own item there leaves the limit
      // to the item further left.
      if (c == 0 && IsFree(b, c, r)) room.Record(std::abs(minX - x));
    }
  }
  return piece.originColumn - room.value();
}

int RightEnd(const BoardModel& b, int p, int maxX) {
  const ModelPiece& piece = b.pieces[static_cast<std::size_t>(p)];
  LeastRoom room;
  for (const ModelItem& item : piece.items) {
    const int x = item.worldColumn;
    const int r = item.row;
    if (x + 1 > maxX) {
      room.Record(std::abs(maxX - x));
      continue;
    }
    for (int c = x + 1; c <= maxX; ++c) {
      if (Blocks(b, p, c, r)) {
        room.Record(std::abs((c - 1) - x));
        break;
      }
      // This also holds one column before the edge. If the edge column turns out blocked, the
      // smaller room recorded there wins: with x 2 and maxX 5, free column 4 records 3, blocked
      // column 5 records 2, and 2 stands.
      if (IsFree(b, c, r) && c + 1 >= maxX) room.Record(std::abs(maxX - x));
    }
  }
  return piece.originColumn + room.value();
}

// Negative sizes become 0. Cells lie column after column with two rows more than the height, so 6
// by 10 makes 6 * 12 = 72. The size is computed from width_ and height_, which must therefore be
// declared before cells_.
BoardModel::BoardModel(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_ + 2)) {}

void BoardModel::ClearCells() { std::fill(cells_.begin(), cells_.end(), BoardCell{}); }

Reach PieceReach(const BoardModel& board, int p) {
  Reach reach;
  reach.right = RightEnd(board, p, board.width() - 1);
  reach.left = LeftEnd(board, p, 0);
  return reach;
}

namespace {

// Walks down under each item of piece `p`; `onBlocked(row, localRow)` hears
// every item that meets something below it. Returns the landing row when
// nothing blocks.
template <typename OnBlocked>
int ScanDown(const BoardModel& board, int p, OnBlocked&& onBlocked) {
  const ModelPiece& piece = board.pieces[static_cast<std::size_t>(p)];
  const int rows = board.rows(), width = board.width();
  int lowestFreeRow = INT_MAX;  // INT_MAX: no free row seen
  for (const ModelItem& item : piece.items) {
    int r = item.worldRow - 1;
    if (r < 0) continue;
    // Outside the board every cell is free.
    if (item.column < 0 || item.column >= width) {
      lowestFreeRow = 0;
      continue;
    }
    if (r >= rows) {
      lowestFreeRow = std::min(lowestFreeRow, rows);
      r = rows - 1;
    }
    // An own item's cell neither blocks nor counts as free.
    const BoardCell* cell = board.Column(item.column) + r;
    for (; r >= 0; --r, --cell) {
      if (!cell->taken) {
        lowestFreeRow = std::min(lowestFreeRow, r);
      } else if (cell->piece != p) {
        onBlocked(r + 1, item.localRow);
        break;
      }
    }
  }
  return lowestFreeRow == INT_MAX ? piece.height - 1 : lowestFreeRow + piece.height - 1;
}

// The highest landing row wins; on a tie the item lower in the shape does.
bool LandsHigher(const std::array<int, 2>& entry, const std::array<int, 2>& best) {
  return entry[0] > best[0] || (entry[0] == best[0] && entry[1] < best[1]);
}

}  // namespace

Landing LandingOf(const BoardModel& board, int p) {
  Landing landing;
  const int freeRow = ScanDown(board, p, [&](int row, int localRow) { landing.blocked.push_back({row, localRow}); });
  if (landing.blocked.empty()) {
    landing.row = freeRow;
    return landing;
  }
  std::size_t kept = 0;
  for (std::size_t k = 1; k < landing.blocked.size(); ++k)
    if (LandsHigher(landing.blocked[k], landing.blocked[kept])) kept = k;
  landing.row = landing.blocked[kept][0] - landing.blocked[kept][1];
  return landing;
}

// Only the row, kept as two numbers: every pass, every fall and every try of
// the preview asks it, most often of a piece that stays.
int LandingRow(const BoardModel& board, int p) {
  int bestRow = INT_MIN, bestLocal = 0;  // INT_MIN: nothing blocked
  const int freeRow = ScanDown(board, p, [&](int row, int localRow) {
    if (row > bestRow || (row == bestRow && localRow < bestLocal)) {
      bestRow = row;
      bestLocal = localRow;
    }
  });
  return bestRow == INT_MIN ? freeRow : bestRow - bestLocal;
}

// True when a neighbour of the same colour is already in the group and the candidate is not. The
// check upwards stops below the last row of height(), the same limit FindMatches keeps by not
// looking down from the rows above.
bool JoinsGroup(const BoardModel& board, const ItemRef& candidate, const std::vector<ItemRef>& grown) {
  const auto inGroup = [&grown](const ItemRef& ref) {
    return std::find(grown.begin(), grown.end(), ref) != grown.end();
  };
  const ModelItem& item =
      board.pieces[static_cast<std::size_t>(candidate.piece)].items[static_cast<std::size_t>(candidate.item)];
  const auto joins = [&](int c, int r) {
    const BoardCell& cell = board.At(c, r);
    return cell.piece != kNoPiece && cell.colour == item.colour && inGroup({cell.piece, cell.item});
  };
  const int x = item.column, y = item.row;
  const bool touches = (x > 0 && joins(x - 1, y)) || (x < board.width() - 1 && joins(x + 1, y)) ||
                       (y > 0 && joins(x, y - 1)) || (y < board.height() - 1 && joins(x, y + 1));
  return touches && !inGroup(candidate);
}

bool MayMatch(const BoardModel& board) {
  const BoardCell* cells = board.cells().data();
  const int rows = board.rows(), width = board.width();
  // A neighbour alike holds an item of the same colour, which is one that
  // matches already.
  const auto alike = [cells](int index, int colour) {
    const BoardCell& cell = cells[index];
    return cell.piece >= 0 && cell.colour == colour;
  };
  // Item by item rather than cell by cell: most of a board is empty.
  for (const ModelPiece& piece : board.pieces)
    for (const ModelItem& item : piece.items) {
      const int c = item.column, r = item.row;
      if (!board.Contains(c, r)) continue;
      const int index = c * rows + r;
      const BoardCell& cell = cells[index];
      if (cell.piece < 0 || cell.colour < 0 || cell.colour >= kMatchColourCount) continue;
      const int colour = cell.colour;
      const int near = (c > 0 && alike(index - rows, colour)) + (c + 1 < width && alike(index + rows, colour)) +
                       (r > 0 && alike(index - 1, colour)) + (r + 1 < rows && alike(index + 1, colour));
      if (near >= 2) return true;
    }
  return false;
}

MatchResult FindMatches(const BoardModel& board) {
  MatchScratch scratch;
  MatchResult result;
  FindMatches(board, scratch, result);
  return result;
}

void FindMatches(const BoardModel& board, MatchScratch& scratch, MatchResult& result) {
  result.matched.clear();
  result.fuzeSpots.clear();
  // Items in cell order: column 0 from row 0 upwards, then column 1, ...
  for (std::vector<ItemRef>& list : scratch.byColour) list.clear();
  for (const BoardCell& cell : board.cells()) {
    if (cell.piece < 0 || cell.colour < 0 || cell.colour >= kMatchColourCount) continue;
    scratch.byColour[static_cast<std::size_t>(cell.colour)].push_back({cell.piece, cell.item});
  }
  // The lists change places with the result's, which come back empty next time.
  std::size_t groups = 0;
  for (std::vector<ItemRef>& list : scratch.byColour)
    if (!list.empty()) {
      if (groups == result.groups.size()) {
        result.groups.emplace_back();
        if (!scratch.spareGroups.empty()) {
          std::swap(result.groups.back(), scratch.spareGroups.back());
          scratch.spareGroups.pop_back();
        }
      }
      std::swap(result.groups[groups++], list);
    }
  // Lists past the colours present wait among the spares, storage and all.
  for (; result.groups.size() > groups; result.groups.pop_back()) {
    result.groups.back().clear();
    scratch.spareGroups.push_back(std::move(result.groups.back()));
  }
  const auto colourOf = [&board](const ItemRef& ref) {
    return board.pieces[static_cast<std::size_t>(ref.piece)].items[static_cast<std::size_t>(ref.item)].colour;
  };

  // Membership of items, by (piece, item), in constant time.
  std::vector<int>& firstItem = scratch.firstItem;
  firstItem.assign(board.pieces.size() + 1, 0);
  for (std::size_t p = 0; p < board.pieces.size(); ++p)
    firstItem[p + 1] = firstItem[p] + static_cast<int>(board.pieces[p].items.size());
  const auto flag = [&firstItem](std::vector<char>& flags, const ItemRef& ref) -> char& {
    return flags[static_cast<std::size_t>(firstItem[static_cast<std::size_t>(ref.piece)] + ref.item)];
  };
  scratch.matched.assign(static_cast<std::size_t>(firstItem.back()), 0);
  scratch.grownFlags.assign(static_cast<std::size_t>(firstItem.back()), 0);
  std::vector<int>& indexAt = scratch.indexAt;
  // Each group puts its entries back to -1 when done: only a new size fills it.
  if (const auto cells = static_cast<std::size_t>(board.width() * board.rows()); indexAt.size() != cells)
    indexAt.assign(cells, -1);
  const int rows = board.rows();
  const auto cellIndex = [rows](int c, int r) { return static_cast<std::size_t>(c * rows + r); };
  std::vector<ItemRef>& grown = scratch.grown;
  std::vector<int>& frontier = scratch.frontier;  // a min-heap of group indices that touch the group
  std::vector<char>& queued = scratch.queued;
  grown.clear();
  queued.clear();
  for (const std::vector<ItemRef>& group : result.groups) {
    const std::size_t n = group.size();
    if (n < static_cast<std::size_t>(kMinimumMatchCount)) continue;
    const auto itemAt = [&](std::size_t k) -> const ModelItem& {
      return board.pieces[static_cast<std::size_t>(group[k].piece)].items[static_cast<std::size_t>(group[k].item)];
    };
    for (std::size_t k = 0; k < n; ++k) indexAt[cellIndex(itemAt(k).column, itemAt(k).row)] = static_cast<int>(k);
    if (queued.size() < n) queued.resize(n, 0);
    // The queued ones of the last start, to unmark: each joined the group.
    std::vector<int>& queuedList = scratch.queuedList;
    queuedList.clear();
    // The items that would join next: the scan restarts at index 1 after
    // every join, so the lowest index touching the group always joins
    // first, and index 0 joins only as a start.
    const auto offer = [&](std::size_t member) {
      const ModelItem& m = itemAt(member);
      const auto consider = [&](int c, int r) {
        if (!board.Contains(c, r)) return;
        const int k = indexAt[cellIndex(c, r)];
        if (k < 1 || queued[static_cast<std::size_t>(k)] ||
            flag(scratch.grownFlags, group[static_cast<std::size_t>(k)]))
          return;
        queued[static_cast<std::size_t>(k)] = 1;
        queuedList.push_back(k);
        frontier.push_back(k);
        std::push_heap(frontier.begin(), frontier.end(), std::greater<>());
      };
      consider(m.column + 1, m.row);
      consider(m.column - 1, m.row);
      consider(m.column, m.row + 1);
      // An item looks down only from inside the board's rows.
      if (m.row < board.height()) consider(m.column, m.row - 1);
    };
    // The like neighbours of item k in any direction, and the last one seen:
    // a growth follows some of these, never others.
    const auto likeNeighbours = [&](std::size_t k, int& last) {
      const ModelItem& m = itemAt(k);
      int count = 0;
      const auto see = [&](int c, int r) {
        if (!board.Contains(c, r)) return;
        if (const int j = indexAt[cellIndex(c, r)]; j >= 0) {
          ++count;
          last = j;
        }
      };
      see(m.column + 1, m.row);
      see(m.column - 1, m.row);
      see(m.column, m.row + 1);
      see(m.column, m.row - 1);
      return count;
    };
    for (std::size_t s = 0; s < n; ++s) {
      // A start that is already matched would grow its whole group again.
      if (flag(scratch.matched, group[s])) continue;
      // A start alone, or one of a pair touching nothing else, grows fewer
      // than three.
      int other = -1, back = -1;
      if (const int near = likeNeighbours(s, other);
          near == 0 ||
          (near == 1 && likeNeighbours(static_cast<std::size_t>(other), back) == 1 && back == static_cast<int>(s)))
        continue;
      for (const ItemRef& member : grown) flag(scratch.grownFlags, member) = 0;
      grown.assign(1, group[s]);
      flag(scratch.grownFlags, group[s]) = 1;
      for (const int k : queuedList) queued[static_cast<std::size_t>(k)] = 0;
      queuedList.clear();
      frontier.clear();
      offer(s);
      while (!frontier.empty()) {
        std::pop_heap(frontier.begin(), frontier.end(), std::greater<>());
        const auto k = static_cast<std::size_t>(frontier.back());
        frontier.pop_back();
        grown.push_back(group[k]);
        flag(scratch.grownFlags, group[k]) = 1;
        offer(k);
      }
      if (grown.size() >= static_cast<std::size_t>(kMinimumMatchCount))
        for (const ItemRef& member : grown)
          if (!flag(scratch.matched, member)) {
            result.matched.push_back(member);
            flag(scratch.matched, member) = 1;
          }
    }
    for (std::size_t k = 0; k < n; ++k) indexAt[cellIndex(itemAt(k).column, itemAt(k).row)] = -1;
    for (const int k : queuedList) queued[static_cast<std::size_t>(k)] = 0;
  }
  if (result.matched.size() < static_cast<std::size_t>(kMinimumMatchCount)) {
    result.matched.clear();
    return;
  }
  for (int colour = 0; colour < kFuzeMakingColourCount; ++colour) {
    int count = 0;
    const ItemRef* first = nullptr;
    for (const ItemRef& ref : result.matched) {
      if (colourOf(ref) != colour) continue;
      if (!first) first = &ref;
      ++count;
    }
    if (count >= kMinimumFuzeMatchCount) result.fuzeSpots.push_back({*first, colour, count});
  }
}

FuzeLine FuzeTargets(const BoardModel& board, int column, int row, bool horizontal) {
  FuzeLine line;
  const int dx = horizontal ? 1 : 0, dy = horizontal ? 0 : 1;
  const auto collect = [&](int sign, std::vector<ItemRef>& side) {
    // Starts one cell beyond the fuze and lists the nearest first: from column 2 on a width of 6,
    // ahead visits 3, 4, 5 and behind 1, 0.
    for (int x = column + sign * dx, y = row + sign * dy; x >= 0 && y >= 0 && x < board.width() && y < board.height();
         x += sign * dx, y += sign * dy) {
      const BoardCell& cell = board.At(x, y);
      // A cell marked kForeignPiece passes as well, so a returned reference can carry that
      // negative piece.
      if (cell.taken && cell.piece != kNoPiece) side.push_back({cell.piece, cell.item});
    }
  };
  collect(1, line.ahead);
  collect(-1, line.behind);
  return line;
}

// A percentage of the cells within height(), without the two extra rows: 30 held items on 6 by 10
// give 50. A board without cells gives 0 instead of dividing by zero.
float Fullness(const BoardModel& board) {
  std::size_t items = 0;
  for (const ModelPiece& piece : board.pieces)
    if (piece.listed) items += static_cast<std::size_t>(piece.heldItems);
  const int cells = board.width() * board.height();
  return cells > 0 ? static_cast<float>(items) / static_cast<float>(cells) * 100.f : 0.f;
}

bool TopRowTaken(const BoardModel& board) {
  for (int c = 0; c < board.width(); ++c)
    if (board.At(c, board.height() - 1).taken) return true;
  return false;
}

// One listed fuze, or one listed piece that is not stuck, is enough to answer false. A board with
// no listed piece is not locked either.
bool IsLocked(const BoardModel& board) {
  bool anyPiece = false;
  for (std::size_t p = 0; p < board.pieces.size(); ++p) {
    if (!board.pieces[p].listed) continue;
    anyPiece = true;
    if (board.pieces[p].fuze) return false;  // a fuze piece can still be tapped
    if (!PieceReach(board, static_cast<int>(p)).stuck()) return false;
  }
  return anyPiece;
}

bool CanUseABooster(const BoosterState& s) {
  const auto ready = [&s](int booster, int price) {
    return s.storedLevel >= boosters::UnlockLevel(booster) &&
           (!s.used[static_cast<std::size_t>(booster)] || s.coins >= price);
  };
  return (ready(0, s.boosterPrice) && s.hammerWouldSplit) || ready(1, s.boosterPrice) || ready(2, s.lightningPrice);
}

}  // namespace board_rules
