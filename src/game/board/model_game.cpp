/*
 * Plays a level's rules on plain data, without scene objects. Pieces own items by id, `cells_`
 * says which item stands where, and `scratch_` mirrors both as the BoardModel that the rule
 * functions read. A move such as Drag or Tap changes the board, schedules steps as timed events
 * and runs them in RunUntilQuiet until none is left: falls, then clearing and splitting, then a
 * decision that starts another pass, feeds a piece or ends the turn. Steps report through Emit.
 * Code that changes pieces or cells must mark the mirror stale with Changed or bring it up to date
 * itself.
 */
#include "game/board/model_game.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/board/board_feed.h"
#include "game/state/coin_limit.h"
#include "game/turn/turn_rules.h"
#include "game/turn/tutorial_rules.h"

namespace board_rules {
namespace {

using namespace turn_timing;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kTimeEpsilon = 1e-6;  // as the tweens absorb float error in summed frames

// Frames until a delayed call of `seconds` made now comes due: its elapsed
// time grows by one frame from the next frame on.
std::int64_t FramesUntil(float seconds) {
  // The step is 1/60 rounded to float, then summed as double. Three steps come to a hair over
  // 0.05, so 0.05 s gives 3 frames. The loop body runs before the test, so a delay of 0 still
  // takes 1 frame.
  const double frame = static_cast<double>(static_cast<float>(kFrameSeconds));
  double elapsed = 0;
  std::int64_t frames = 0;
  do {
    elapsed += frame;
    ++frames;
  } while (elapsed + kTimeEpsilon < static_cast<double>(seconds));
  return frames;
}

}  // namespace

ModelGame::ModelGame(const GameSetup& setup, std::uint64_t seed) : ModelGame(setup, engine::Random(seed)) {}

// Lists the pieces in the order of LevelDataList, less the entries that name no template.
// `height_` includes the two entry rows, and each column of `cells_` has two more rows above
// those: Height 8 gives height_ 10 and 12 cells a column.
ModelGame::ModelGame(const GameSetup& setup, const engine::Random& random)
    : setup_(setup), random_(random), coins_(setup.coins) {
  const auto& level = setup_.level;
  width_ = level.Width;
  height_ = level.Height + 2;
  cells_.assign(static_cast<std::size_t>(width_ * (height_ + 2)), ItemId{});
  taken_.assign(cells_.size(), false);
  goals_.assign(zu::tarn::game::kGoalColorCount, 0);
  if (level.TargetColorsCount)
    for (std::size_t i = 0; i < goals_.size() && i < level.TargetColorsCount->size(); ++i)
      goals_[i] = (*level.TargetColorsCount)[i];
  // The colours asked for at the start. Credit does not shorten this list when a goal is met, so
  // fed pieces go on being coloured from it.
  if (level.TargetColorsCount)
    for (std::size_t i = 0; i < level.TargetColorsCount->size(); ++i)
      if ((*level.TargetColorsCount)[i] != 0) goalColours_.push_back(static_cast<int>(i));
  moves_ = level.MoveCount;
  if (level.LevelDataList)
    for (const auto& entry : *level.LevelDataList) {
      if (entry.PrefabID < 0 ||
          static_cast<std::size_t>(entry.PrefabID) >= setup_.templates.DraggableItemContainers.size())
        continue;
      const ContainerTemplate& shape =
          setup_.templates.DraggableItemContainers[static_cast<std::size_t>(entry.PrefabID)];
      AddPiece(shape, entry.PositionX, entry.PositionY, entry.ColorID ? &*entry.ColorID : nullptr);
    }
  // Kept as ids, because a place in `list_` shifts when a piece before it leaves.
  for (const std::size_t index : tutorial::kTaught) taughtPieces_.push_back(IdOf(static_cast<int>(index)));
}

// Outside the tutorial's steps everything is allowed. In a step, a column below 0 stands for a
// tap, which passes only where the step's entry in kTaughtOfStep is negative; a drag passes only
// for the taught piece, to a column in the step's room or back to where it stands.
bool ModelGame::TaughtMove(int p, int column) const {
  if (!tutorial::IsStep(tutorialStep_)) return true;
  const int taught = tutorial::kTaughtOfStep[tutorialStep_ - 1];
  if (column < 0) return taught < 0;  // the step's tap
  if (taught < 0 || IdOf(p) != taughtPieces_[static_cast<std::size_t>(taught)]) return false;
  const tutorial::Room room = tutorial::kRooms[tutorialStep_ - 1];
  return (column >= room.min && column <= room.max) ||
         column == Current().pieces[static_cast<std::size_t>(p)].originColumn;
}

double ModelGame::seconds() const { return static_cast<double>(lastBusyFrame_) * kFrameSeconds; }

PieceId ModelGame::IdOf(int p) const {
  return p >= 0 && static_cast<std::size_t>(p) < list_.size() ? list_[static_cast<std::size_t>(p)] : PieceId{};
}

int ModelGame::IndexOf(PieceId piece) const {
  const auto at = std::find(list_.begin(), list_.end(), piece);
  return at == list_.end() ? -1 : static_cast<int>(at - list_.begin());
}

// --- Board bookkeeping ----------------------------------------------------

PieceId ModelGame::AddPiece(const ContainerTemplate& shape, int column, int row, const std::vector<int>* colours) {
  Piece piece;
  piece.width = shape.Width;
  piece.height = shape.Height;
  piece.originColumn = column;
  piece.originRow = row;
  piece.fuze = shape.IsFuze;
  piece.horizontal = shape.FuzeHorizontal;
  piece.startCount = piece.fuze ? 0 : static_cast<int>(shape.Items.size());
  // Asked before the piece is added, while the mirror and `list_` still describe the same state.
  // Equal sizes mean the mirror has no unlisted pieces at its end, so the new piece can simply
  // take the next index.
  const bool mirrored = scratchFresh_ && scratch_.pieces.size() == list_.size();
  const PieceId id = pieces_.Add(std::move(piece));
  for (std::size_t k = 0; k < shape.Items.size(); ++k) {
    const ContainerItemTemplate& t = shape.Items[k];
    Item item;
    item.piece = id;
    item.localX = t.X;
    item.localY = t.Y;
    item.column = column + t.X;
    item.row = row + t.Y;
    item.colour = colours && k < colours->size() ? (*colours)[k] : t.ID;
    const ItemId itemId = items_.Add(item);
    pieces_[id].items.push_back(itemId);
    Register(itemId);
  }
  Changed();
  list_.push_back(id);
  // A listed piece after the listed ones: the buffer takes it as it stands
  // when it held no unlisted piece.
  if (mirrored) {
    MirrorPiece(id, list_.size() - 1, true);
    for (const ItemId item : pieces_[id].items)
      if (const Item& it = items_[item]; it.registered && OnBoard(it)) MirrorCell(CellOf(it));
    scratchFresh_ = true;
  }
  return id;
}

bool ModelGame::OnBoard(const Item& it) const {
  return it.column >= 0 && it.row >= 0 && it.column < width_ && it.row < height_ + 2;
}

// With height_ 10, column 2 row 3 is 2 * 12 + 3 = 27. Ask OnBoard first: a row out of range would
// land in a neighbouring column's cells or outside the array.
std::size_t ModelGame::CellOf(const Item& it) const {
  return static_cast<std::size_t>(it.column * (height_ + 2) + it.row);
}

void ModelGame::Register(ItemId item) {
  Changed();
  Item& it = items_[item];
  // An item off the board is registered all the same but holds no cell; in the two rows above
  // height_ it holds a cell without a tile.
  it.registered = true;
  if (!OnBoard(it)) return;
  cells_[CellOf(it)] = item;
  // Tiles exist in the playing area and the entry rows only.
  if (it.row < height_) taken_[CellOf(it)] = true;
}

void ModelGame::Unregister(ItemId item) {
  Changed();
  Item& it = items_[item];
  // The flag makes a second call harmless: Tap takes the fuze off the board and FireFuze does so
  // again. Without it, the later call could empty a cell that another item holds by then.
  if (!it.registered) return;
  it.registered = false;
  if (!OnBoard(it)) return;
  cells_[CellOf(it)] = ItemId{};
  taken_[CellOf(it)] = false;
}

void ModelGame::DetachItem(ItemId item) {
  Changed();
  Unregister(item);
  Item& it = items_[item];
  // The piece is looked up before the link is cut. It may end up empty and still listed; the
  // caller decides whether it leaves, as RemoveItem does at once.
  Piece* p = pieces_.Get(it.piece);
  it.piece = PieceId{};
  if (!p) return;
  std::erase(p->items, item);
}

void ModelGame::RemoveItem(ItemId item) {
  const PieceId piece = items_[item].piece;
  DetachItem(item);
  items_.Remove(item);
  if (const Piece* p = pieces_.Get(piece); p && p->items.empty()) RemoveFromList(piece);
}

void ModelGame::RemoveFromList(PieceId piece) {
  Changed();
  // A piece already gone, or the empty id of a fuze set off by a blast, ends here without a second
  // PieceLeft.
  if (!Alive(piece)) return;
  std::erase(list_, piece);
  std::erase(newPieces_, piece);
  for (const ItemId item : pieces_[piece].items)
    if (items_.Get(item)) items_[item].piece = PieceId{};
  pieces_.Remove(piece);
  Emit(TurnEventKind::PieceLeft).piece = piece;
}

int ModelGame::BoardIndexOf(PieceId piece) const {
  // Called for its effect: it brings `scratchPieceOf_` up to date before the lookup.
  Current();
  return piece.index < scratchPieceOf_.size() ? scratchPieceOf_[piece.index] : kNoPiece;
}

// Returns the mirror, rebuilding it only when stale. Listed pieces go in first, so their index is
// their place in `list_`, which Movable and TaughtMove depend on; pieces found only through their
// items on a cell follow, marked unlisted. The reference is to a shared buffer, so a later change
// and rebuild alter what it shows.
const BoardModel& ModelGame::Current() const {
  if (scratchFresh_) return scratch_;
  BoardModel& board = scratch_;
  if (board.width() != width_ || board.height() != height_) board = BoardModel(width_, height_);
  board.ClearCells();
  scratchMasks_.assign(static_cast<std::size_t>(width_) * kMatchColourCount, 0);
  std::vector<std::pair<PieceId, int>>& refs = scratchRefs_;
  std::vector<int>& pieceOf = scratchPieceOf_;
  refs.clear();
  pieceOf.assign(pieces_.capacity(), kNoPiece);
  std::size_t used = 0;
  const auto add = [&](PieceId id, bool listed) { MirrorPiece(id, used++, listed); };
  for (const PieceId id : list_) add(id, true);
  for (int c = 0; c < width_; ++c)
    for (int r = 0; r < height_ + 2; ++r) {
      const auto cell = static_cast<std::size_t>(c * (height_ + 2) + r);
      const ItemId item = cells_[cell];
      if (!taken_[cell] && !item.valid()) continue;
      if (item.valid()) {
        const PieceId piece = items_[item].piece;
        // A piece must be mirrored before its cells, since MirrorCell takes its index from
        // `scratchPieceOf_`.
        if (pieceOf[piece.index] == kNoPiece) add(piece, false);
      }
      MirrorCell(cell);
    }
  // Cuts off what an earlier board with more pieces left at the end of the reused buffer.
  board.pieces.resize(used);
  scratchFresh_ = true;
  return board;
}

// Reuses the piece and its item list of the last call.
void ModelGame::MirrorPiece(PieceId id, std::size_t index, bool listed) const {
  const Piece& p = pieces_[id];
  if (index == scratch_.pieces.size()) scratch_.pieces.emplace_back();
  ModelPiece& m = scratch_.pieces[index];
  m.originColumn = p.originColumn;
  m.width = p.width;
  m.height = p.height;
  m.fuze = p.fuze;
  m.horizontal = p.horizontal;
  m.heldItems = static_cast<int>(p.items.size());
  m.listed = listed;
  m.items.clear();
  // An ItemRef's item number is this `k`, and callers use it to index the piece's own `items`, so
  // both lists must keep one order.
  for (std::size_t k = 0; k < p.items.size(); ++k) {
    const Item& it = items_[p.items[k]];
    m.items.push_back({it.column, it.row, it.column, it.row, it.localY, it.colour});
    if (scratchItemIndex_.size() <= p.items[k].index) scratchItemIndex_.resize(p.items[k].index + 1, 0);
    scratchItemIndex_[p.items[k].index] = static_cast<int>(k);
  }
  if (scratchPieceOf_.size() <= id.index) scratchPieceOf_.resize(id.index + 1, kNoPiece);
  scratchPieceOf_[id.index] = static_cast<int>(index);
  scratchRefs_.push_back({id, static_cast<int>(index)});
}

// Rewrites one cell of the mirror and its colour bit from `cells_`, so doing a cell twice gives
// the same result. The owning piece and its items must be mirrored already.
void ModelGame::MirrorCell(std::size_t cell) const {
  // The buffer has the board's size, and so the same cell order.
  BoardCell& b = scratch_.Column(0)[cell];
  const auto rows = static_cast<std::size_t>(height_ + 2);
  // Each column has kMatchColourCount words, one per colour, with a bit per row: cell 27 with 12
  // rows is column 2, bit 3. On a board taller than kMaskRows the bit is 0 and the masks stay
  // empty.
  std::uint64_t* masks = scratchMasks_.data() + cell / rows * kMatchColourCount;
  const std::uint64_t bit = rows <= kMaskRows ? std::uint64_t{1} << (cell % rows) : 0;
  // The old colour's bit goes before the cell is overwritten, as the cell is the only record of
  // which colour it was.
  if (const int old = MatchColour(b); old >= 0) masks[old] &= ~bit;
  b = {};
  b.taken = taken_[cell];
  const ItemId item = cells_[cell];
  if (!item.valid()) return;
  const Item& it = items_[item];
  b.piece = scratchPieceOf_[it.piece.index];
  b.item = scratchItemIndex_[item.index];
  b.colour = it.colour;
  if (const int now = MatchColour(b); now >= 0) masks[now] |= bit;
}

// A quick test that lets ClearAndSplitStep skip FindMatches. The masks serve boards of up to
// kMaskRows rows; for a taller one they hold nothing and MayMatch is asked instead.
bool ModelGame::MayMatchNow() const {
  const BoardModel& board = Current();
  if (board.rows() > kMaskRows) return MayMatch(board);
  for (int c = 0; c < width_; ++c)
    for (int k = 0; k < kMatchColourCount; ++k)
      if (TwoAlikeAt(scratchMasks_.data(), width_, c, k)) return true;
  return false;
}

// Updates the mirror for one piece that only moved, at the cost of its own cells instead of a full
// rebuild. The mirror must have been fresh before the move, and the piece must hold the same items
// in the same order. The cells it left are passed in, because the items no longer know them once
// they have new places.
void ModelGame::MirrorMove(PieceId piece, const std::vector<std::size_t>& oldCells) {
  const Piece& p = pieces_[piece];
  ModelPiece& m = scratch_.pieces[static_cast<std::size_t>(scratchPieceOf_[piece.index])];
  m.originColumn = p.originColumn;
  for (std::size_t k = 0; k < p.items.size(); ++k) {
    const Item& it = items_[p.items[k]];
    m.items[k].column = it.column;
    m.items[k].worldColumn = it.column;
    m.items[k].row = it.row;
    m.items[k].worldRow = it.row;
  }
  for (const std::size_t cell : oldCells) MirrorCell(cell);
  for (const ItemId item : p.items)
    if (const Item& it = items_[item]; it.registered && OnBoard(it)) MirrorCell(CellOf(it));
  scratchFresh_ = true;
}

const BoardModel& ModelGame::Board() const { return Current(); }

// Works on a copy, so this game's mirror is untouched. The copy is marked changed and so rebuilt
// from pieces and cells, which gives a board to compare the stepwise mirroring against.
BoardModel ModelGame::BoardReadAfresh() const {
  ModelGame copy(*this);
  copy.Changed();
  return copy.Current();
}

float ModelGame::Fullness() const { return board_rules::Fullness(Current()); }

// --- The timeline ---------------------------------------------------------

// The heap's order: the event that comes later sinks.
bool ModelGame::Later(const Event& a, const Event& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

// The delay counts from `frame_`, the frame of the event now running. Events due on the same frame
// run in the order they were scheduled, by `order`.
void ModelGame::Schedule(float seconds, Step step, PieceId piece, float distance, int part) {
  Event e;
  e.step = step;
  e.piece = piece;
  e.distance = distance;
  e.part = part;
  e.due = frame_ + FramesUntil(seconds);
  e.order = nextOrder_++;
  events_.push_back(e);
  std::push_heap(events_.begin(), events_.end(), Later);
}

void ModelGame::RunUntilQuiet() {
  while (!events_.empty()) {
    std::pop_heap(events_.begin(), events_.end(), Later);
    // Copied out before it runs, because Run may add events and move the heap's storage.
    const Event e = events_.back();
    events_.pop_back();
    frame_ = e.due;
    lastBusyFrame_ = std::max(lastBusyFrame_, frame_);
    Run(e);
  }
}

// The reference is good until the next Emit, which may grow the log or reuse the scratch event, so
// the fields are filled in at once.
TurnEvent& ModelGame::Emit(TurnEventKind kind) {
  // Unkept, every event is written into one scratch event, whose lists keep
  // their room.
  TurnEvent& e = keepLog_ ? log_.emplace_back() : unkept_;
  // Frames count from the release: BeginMove sets moveFrame_, so what happens in the release
  // itself has frame 0.
  e.frame = frame_ - moveFrame_;
  e.kind = kind;
  return e;
}

// A run with firstOrder 40 gives its fall number 2 order 42 however late it is queued, so ties
// with other events come out as if all the falls had been queued at the start of the pass.
ModelGame::Event ModelGame::FallEvent(int run, int fall) const {
  const FallRun& r = fallRuns_[static_cast<std::size_t>(run)];
  Event e;
  e.step = Step::Fall;
  e.piece = r.pieces[static_cast<std::size_t>(fall)];
  e.part = run;
  e.fall = fall;
  e.due = r.start + fallFrames_[static_cast<std::size_t>(fall)];
  e.order = r.firstOrder + static_cast<std::uint64_t>(fall);
  return e;
}

void ModelGame::QueueFall(const Event& e) {
  events_.push_back(e);
  std::push_heap(events_.begin(), events_.end(), Later);
}

// The pass's next fall comes due only after this one: it was never needed in
// the heap before, and it keeps the place in line it was given. When nothing
// in the heap comes before it, it runs at once, as the heap would run it.
void ModelGame::RunFalls(const Event& first) {
  const int run = first.part;
  for (int fall = first.fall;; ++fall) {
    FallStep(fallRuns_[static_cast<std::size_t>(run)].pieces[static_cast<std::size_t>(fall)]);
    if (static_cast<std::size_t>(fall) + 1 >= fallRuns_[static_cast<std::size_t>(run)].pieces.size()) {
      freeRuns_.push_back(run);
      return;
    }
    const Event next = FallEvent(run, fall + 1);
    if (!events_.empty() && Later(next, events_.front())) {
      QueueFall(next);
      return;
    }
    frame_ = next.due;
    lastBusyFrame_ = std::max(lastBusyFrame_, frame_);
  }
}

void ModelGame::FallStep(PieceId piece) {
  if (!Alive(piece)) return;
  Piece& p = pieces_[piece];
  // The landing row is read now, not when the pass began, so it takes in the falls that ran before
  // this one. A piece at row 7 that lands on 4 has d = 3.
  const int target = LandingRow(Current(), BoardIndexOf(piece));
  const int d = p.originRow - target;
  if (d == 0) return;
  fallCells_.clear();
  for (const ItemId item : p.items)
    if (const Item& it = items_[item]; it.registered && OnBoard(it)) fallCells_.push_back(CellOf(it));
  // Every item leaves before one is put back. An item moved from row 3 to row 2 while its partner
  // still held row 2 would have its new cell emptied when the partner left.
  for (const ItemId item : p.items) Unregister(item);
  p.originRow = target;
  for (const ItemId item : p.items) {
    items_[item].row -= d;
    Register(item);
  }
  MirrorMove(piece, fallCells_);
  TurnEvent& fell = Emit(TurnEventKind::Fell);
  fell.piece = piece;
  fell.column = p.originColumn;
  fell.row = target;
  fell.value = d;
}

TurnEvent& ModelGame::EmitItem(TurnEventKind kind, ItemId item) {
  const Item& it = items_[item];
  TurnEvent& e = Emit(kind);
  e.item = item;
  e.piece = it.piece;
  e.colour = it.colour;
  e.column = it.column;
  e.row = it.row;
  return e;
}

void ModelGame::Run(const Event& e) {
  switch (e.step) {
    case Step::Fall:
      RunFalls(e);
      return;
    case Step::AfterFall:
      AfterFallStep(e.distance);
      return;
    case Step::Decision:
      DecisionStep(e.distance);
      return;
    case Step::NextPass:
      MoveAndSeparate();
      return;
    case Step::ClearAndSplit:
      ClearAndSplitStep();
      return;
    case Step::MovesOutCheck:
      if (levelEnd_) return;
      EndLevel(Outcome::MovesOut);
      return;
    case Step::FuzePart:
      FuzePartStep(e.part);
      return;
  }
}

// --- Moves ----------------------------------------------------------------

bool ModelGame::Movable(int p, int column) const {
  if (levelEnd_ || p < 0 || static_cast<std::size_t>(p) >= list_.size()) return false;
  const BoardModel& board = Current();
  const ModelPiece& m = board.pieces[static_cast<std::size_t>(p)];
  if (m.fuze || column < 0 || column + m.width > width_) return false;
  if (column == m.originColumn) return true;
  const Reach reach = PieceReach(board, p);
  return !reach.stuck() && column >= reach.left && column <= reach.right;
}

void ModelGame::Slide(int p, int column) {
  const PieceId id = list_[static_cast<std::size_t>(p)];
  Piece& piece = pieces_[id];
  const bool mirrored = scratchFresh_;
  fallCells_.clear();
  for (const ItemId item : piece.items)
    if (const Item& it = items_[item]; it.registered && OnBoard(it)) fallCells_.push_back(CellOf(it));
  for (const ItemId item : piece.items) Unregister(item);
  const int dx = column - piece.originColumn;
  piece.originColumn = column;
  for (const ItemId item : piece.items) {
    items_[item].column += dx;
    Register(item);
  }
  if (mirrored) MirrorMove(id, fallCells_);
  heldPiece_ = id;
  // Counted in whole columns and replaced by each slide: after two Place calls only the second
  // one's distance is left for the next pass.
  heldDistance_ = static_cast<float>(std::abs(dx));
}

void ModelGame::BeginMove() {
  log_.clear();
  frame_ += 1;  // the release
  moveFrame_ = frame_;
}

bool ModelGame::Drag(int p, int column) {
  if (!Movable(p, column) || !TaughtMove(p, column)) return false;
  BeginMove();
  Slide(p, column);
  moveAndSeparateCounter_ = 0;
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

// Moves the piece sideways and runs nothing: there is no fall, no clear and no move counted until
// Settle or another call starts a pass.
bool ModelGame::Place(int p, int column) {
  if (!Movable(p, column)) return false;
  Slide(p, column);
  return true;
}

bool ModelGame::Settle() {
  if (levelEnd_) return false;
  BeginMove();
  // This pass picks up the distance left by Place, so a placed piece can still cost its move.
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

bool ModelGame::Feed(bool wide) {
  if (levelEnd_) return false;
  BeginMove();
  FeedMemory memory{recentTemplates_, recentClasses_};
  CreateRandomContainer(wide ? NextWidthClass(memory, random_) : 0);
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

const std::vector<ItemId>& ModelGame::ItemsOf(PieceId piece) const {
  static const std::vector<ItemId> kNone;
  const Piece* p = pieces_.Get(piece);
  return p ? p->items : kNone;
}

bool ModelGame::Tap(int p) {
  if (levelEnd_ || p < 0 || static_cast<std::size_t>(p) >= list_.size()) return false;
  const PieceId id = list_[static_cast<std::size_t>(p)];
  const Piece& piece = pieces_[id];
  if (!piece.fuze || piece.items.empty() || !TaughtMove(p, -1)) return false;
  BeginMove();  // the release, which the tap comes with
  // Without a held piece the passes that follow measure a distance of 0. The tap is counted here,
  // so AfterFallStep must not count a move for an earlier drag as well.
  heldPiece_ = PieceId{};
  const ItemId item = piece.items.front();
  // The finger takes the piece off the board as it goes down.
  Unregister(item);
  FireFuze(id, item, piece.horizontal, items_[item].column, items_[item].row);
  // A blast that meets the last goal wins at once, and the won level takes no
  // more touches: the release that would count the move never arrives.
  if (outcome_ == Outcome::Won) {
    RunUntilQuiet();
    return true;
  }
  SetMoves(moves_ - 1);
  Schedule(kTapClearDelay, Step::ClearAndSplit);
  Schedule(kTapPassDelay, Step::NextPass);
  RunUntilQuiet();
  return true;
}

// --- The turn -------------------------------------------------------------

void ModelGame::MoveAndSeparate() {
  if (levelEnd_) return;
  Emit(TurnEventKind::PassBegan);
  const BoardModel& board = Current();
  const std::vector<int>& pieceOf = scratchPieceOf_;
  // One piece far enough from its landing row gives every listed piece a turn to fall; those
  // already in place return from FallStep without effect.
  const bool anyFalls = std::any_of(list_.begin(), list_.end(), [&](PieceId id) {
    const int target = LandingRow(board, pieceOf[id.index]);
    return std::fabs(static_cast<float>(pieces_[id].originRow - target)) >= kMustFallDistance;
  });
  float delayTimer = kQuietPhase;
  if (anyFalls) {
    int run = 0;
    if (freeRuns_.empty()) {
      run = static_cast<int>(fallRuns_.size());
      fallRuns_.emplace_back();
    } else {
      run = freeRuns_.back();
      freeRuns_.pop_back();
    }
    FallRun& falls = fallRuns_[static_cast<std::size_t>(run)];
    std::vector<PieceId>& pass = falls.pieces;
    // A copy, since pieces can join and leave `list_` while the falls are still to come.
    pass = list_;
    SortForFalls(pass, [this](PieceId id) { return pieces_[id].originRow; });
    const int n = static_cast<int>(pass.size());
    delayTimer = kFallStagger * static_cast<float>(n) + kFallTail;
    // The i-th fall's delay in frames, counted once for all passes; the
    // falls take their places in line now, in pass order.
    for (int i = static_cast<int>(fallFrames_.size()); i < n; ++i)
      fallFrames_.push_back(FramesUntil(kFallStagger * static_cast<float>(i)));
    falls.start = frame_;
    falls.firstOrder = nextOrder_;
    // Reserves one place in line per piece: with nextOrder_ 40 and 3 pieces the falls get 40 to
    // 42, and AfterFall, scheduled below, gets 43.
    nextOrder_ += static_cast<std::uint64_t>(n);
    QueueFall(FallEvent(run, 0));
  }
  // Only the pass right after the drag measures it: later ones find the piece
  // where the last one left it.
  const float distance = Alive(heldPiece_) ? heldDistance_ : 0.f;
  heldDistance_ = 0;
  Schedule(delayTimer + kStepGap, Step::AfterFall, PieceId{}, distance);
}

void ModelGame::AfterFallStep(float distance) {
  // The move is counted before the clear. On the last move SetMoves schedules the losing check,
  // and the clear just below can still win the level before it comes due.
  if (Alive(heldPiece_) && distance >= kMoveDistance) SetMoves(moves_ - 1);
  ClearAndSplitStep();
  Schedule(kStepGap, Step::Decision, PieceId{}, distance);
}

void ModelGame::ClearAndSplitStep() {
  const BoardModel& board = Current();
  MatchResult& found = found_;
  if (MayMatchNow()) {
    FindMatches(board, matchScratch_, found);
  } else {
    found.matched.clear();
    found.fuzeSpots.clear();
  }
  // Kept for DecisionStep, which runs a gap later. It speaks of matches only, not of pieces that
  // split.
  matched_ = !found.matched.empty();
  if (matched_) {
    // Board pieces back to ids, then the items by id: the board's answer is
    // good only until the first removal.
    std::vector<PieceId> idOf(board.pieces.size());
    for (const auto& [id, index] : scratchRefs_) idOf[static_cast<std::size_t>(index)] = id;
    const auto itemOf = [&](const ItemRef& ref) {
      return pieces_[idOf[static_cast<std::size_t>(ref.piece)]].items[static_cast<std::size_t>(ref.item)];
    };
    std::vector<std::pair<int, int>> fuzeCells;
    // Cells are noted while the items still exist; RemoveItem below ends them. A spot's count
    // comes on top of the 1 each cleared item brings, so a spot of 5 whose items are all in
    // `matched` credits 10.
    for (const FuzeSpot& spot : found.fuzeSpots) {
      const ItemId first = itemOf(spot.first);
      fuzeCells.push_back({items_[first].column, items_[first].row});
      TurnEvent& big = Emit(TurnEventKind::BigClear);
      big.item = first;
      big.colour = spot.colour;
      big.value = spot.count;
      Credit(spot.colour, spot.count);
    }
    std::vector<ItemId> doomed;
    for (const ItemRef& ref : found.matched) doomed.push_back(itemOf(ref));
    for (const ItemId item : doomed) {
      const Item it = items_[item];
      EmitItem(TurnEventKind::Cleared, item).value = 1;
      Credit(it.colour, 1);
      RemoveItem(item);
    }
    // Only now are the matched cells free. A fuze made earlier would take over a cell whose old
    // item is still to be removed, and that removal would empty it again.
    for (const auto& [c, r] : fuzeCells) CreateFuze(c, r);
  }
  // A piece that lost items (to this clear, a blast or a booster) falls apart
  // into single items, listed after the pieces kept; the board is read again
  // only if something changed.
  listCopy_ = list_;
  afterLoss_.clear();
  for (const PieceId id : listCopy_) {
    const Piece& p = pieces_[id];
    afterLoss_.push_back(AfterItemsLeft(static_cast<int>(p.items.size()), p.startCount));
  }
  for (std::size_t i = 0; i < listCopy_.size(); ++i)
    if (afterLoss_[i] == AfterLoss::Leave) RemoveFromList(listCopy_[i]);
  SplitStep(
      afterLoss_, [](std::size_t) {}, [this](std::size_t i) { SplitIntoSingles(listCopy_[i]); });
  if (newPieces_.empty()) return;
  list_.insert(list_.end(), newPieces_.begin(), newPieces_.end());
  newPieces_.clear();
  Changed();
}

void ModelGame::SplitIntoSingles(PieceId id) {
  const std::vector<ItemId> items = std::move(pieces_[id].items);
  // Must be empty before RemoveFromList at the end, which clears the owner of each item still held
  // and would cut the singles off from their new pieces.
  pieces_[id].items.clear();
  for (const ItemId item : items) {
    Item& it = items_[item];
    Piece single;
    single.originColumn = it.column;
    single.originRow = it.row;
    single.startCount = 1;
    single.items.push_back(item);
    it.localX = 0;
    it.localY = 0;
    // Still registered where it stands, now for its own piece; listed with
    // the step that split it.
    const PieceId sid = pieces_.Add(std::move(single));
    it.piece = sid;
    newPieces_.push_back(sid);
    TurnEvent& split = Emit(TurnEventKind::Split);
    split.piece = id;
    split.item = item;
    split.other = sid;
  }
  RemoveFromList(id);
  Changed();
}

void ModelGame::DecisionStep(float distance) {
  switch (NextAfterPass(hammerUse_, matched_, moveAndSeparateCounter_, instantiateCounter_, kInstantiateCount)) {
    case AfterPass::PassAfterGap:
      Schedule(kNextPassGap, Step::NextPass);
      return;
    case AfterPass::PassNow:
      MoveAndSeparate();
      return;
    case AfterPass::Feed:
      FeedStep(distance);
      return;
    case AfterPass::EndTurn:
      EndStep();
      return;
  }
}

void ModelGame::FeedStep(float distance) {
  switch (FeedAfterMove(distance, Fullness())) {
    case FeedKind::None:
      break;
    case FeedKind::WidthClass:
      underPercentage_ = true;
      // The board is checked once more before the piece of a width class comes.
      if (Fullness() <= kThinlyFilledPercent && underPercentage_) {
        underPercentage_ = false;
        FeedMemory memory{recentTemplates_, recentClasses_};
        CreateRandomContainer(NextWidthClass(memory, random_));
      }
      break;
    case FeedKind::Any:
      underPercentage_ = false;
      CreateRandomContainer(0);
      break;
  }
  // Runs even when no piece came, so the turn goes on to its next pass and decision; if the feed
  // ended the level, that pass returns at once.
  Schedule(kNextPassGap, Step::NextPass);
}

void ModelGame::EndStep() {
  heldPiece_ = PieceId{};
  if (TopRowTaken(Current()) && !levelEnd_) LoseOnFullBoard(false);
  if (EndOfTurn(Fullness(), underTenPercentage_, feedCounter_) == TurnEnd::Over) {
    ControlLockedBoard();
    Emit(TurnEventKind::TouchBack);
    return;
  }
  FeedMemory memory{recentTemplates_, recentClasses_};
  CreateRandomContainer(NextWidthClass(memory, random_));
  Schedule(kNextPassGap, Step::NextPass);
}

bool ModelGame::CreateRandomContainer(int tapWidth) {
  if (moves_ <= 0 || setup_.templates.DraggableItemContainers.empty()) return false;
  instantiateCounter_ = 0;
  const BoardModel& board = Current();
  FeedMemory memory{recentTemplates_, recentClasses_};
  const FeedChoice choice = ChooseFeed(ColumnsOf(board), setup_.templates, memory, tapWidth, random_);
  const auto& templates = setup_.templates.DraggableItemContainers;
  if (choice.templateId < 0 || choice.templateId >= static_cast<int>(templates.size())) return false;
  const ContainerTemplate& shape = templates[static_cast<std::size_t>(choice.templateId)];
  const EntrySpot at = EntryOf(board, shape, choice.column);
  // A piece that finds no room to enter loses the level as a full board; nothing has been added by
  // then.
  if (!EntryTakes(board, shape, at)) {
    if (!levelEnd_) LoseOnFullBoard(false);
    return false;
  }
  const std::vector<int> colours = FeedColours(goalColours_, static_cast<int>(shape.Items.size()), random_);
  // Its items take the level's colours; a level without goal colours keeps the template's.
  std::vector<int> ids;
  for (std::size_t k = 0; k < shape.Items.size(); ++k)
    ids.push_back(k < colours.size() ? colours[k] : shape.Items[k].ID);
  const PieceId piece = AddPiece(shape, at.column, at.row, &ids);
  TurnEvent& fed = Emit(TurnEventKind::Fed);
  fed.piece = piece;
  fed.value = choice.templateId;
  fed.column = at.column;
  fed.row = at.row;
  fed.colours = ids;
  fed.items = pieces_[piece].items;
  return true;
}

void ModelGame::CreateFuze(int column, int row) {
  if (setup_.fuzePrefabs.empty()) return;
  // Outside the tutorial the kind is drawn from `random_`, the same sequence the feeds draw from,
  // so adding or dropping a draw changes the rest of a seeded game.
  const int count = static_cast<int>(setup_.fuzePrefabs.size());
  // The tutorial teaches with a fuze of its own.
  const int index = setup_.tutorial ? (count > 1 ? 1 : 0) : random_.Range(0, count);
  const PieceId piece = AddPiece(setup_.fuzePrefabs[static_cast<std::size_t>(index)], column, row, nullptr);
  TurnEvent& made = Emit(TurnEventKind::FuzeMade);
  made.piece = piece;
  made.item = pieces_[piece].items.empty() ? ItemId{} : pieces_[piece].items.front();
  made.column = column;
  made.row = row;
  made.value = index;
}

// Reads the fuze's line, detaches every item on it at once, then lets two queues remove them over
// time. A queued item has no owner and no cell but stays in `items_`, with its column and row,
// until FuzePartStep reaches it. `piece` is the empty id for a fuze set off by another, whose own
// piece has already left.
void ModelGame::FireFuze(PieceId piece, ItemId item, bool horizontal, int column, int row) {
  Unregister(item);
  TurnEvent& fired = Emit(TurnEventKind::FuzeFired);
  fired.piece = piece;
  fired.item = item;
  fired.column = column;
  fired.row = row;
  fired.flag = horizontal;
  const BoardModel& board = Current();
  const FuzeLine line = FuzeTargets(board, column, row, horizontal);
  std::vector<PieceId> idOf(board.pieces.size());
  for (const auto& [id, index] : scratchRefs_) idOf[static_cast<std::size_t>(index)] = id;
  // Both sides are read before anything leaves.
  const auto read = [&](const std::vector<ItemRef>& side) {
    std::vector<ItemId> taken;
    for (const ItemRef& ref : side)
      taken.push_back(pieces_[idOf[static_cast<std::size_t>(ref.piece)]].items[static_cast<std::size_t>(ref.item)]);
    return taken;
  };
  const std::vector<ItemId> aheadItems = read(line.ahead), behindItems = read(line.behind);
  // Every item of the line leaves its piece now, credited unless it is a fuze
  // (which fires in turn); the two halves take them away one by one.
  const auto take = [&](const std::vector<ItemId>& taken, bool ahead) {
    FuzePartQueue queue;
    for (const ItemId t : taken) {
      const Item it = items_[t];
      const Piece& p = pieces_[it.piece];
      // Whether it is a fuze is known only through its piece, so this is copied before DetachItem
      // cuts the link.
      const Blasted kept{t, p.fuze, p.horizontal};
      TurnEvent& blasted = EmitItem(TurnEventKind::Blasted, t);
      blasted.flag = ahead;
      blasted.value = kept.fuze ? 0 : 1;
      if (!kept.fuze) Credit(it.colour, 1);
      // Kept aside for its half: a fuze fires from where it lay, others burst.
      const PieceId owner = it.piece;
      DetachItem(t);
      if (const Piece* left = pieces_.Get(owner); left && left->items.empty()) RemoveFromList(owner);
      queue.items.push_back(kept);
    }
    return queue;
  };
  FuzePartQueue ahead = take(aheadItems, true);
  FuzePartQueue behind = take(behindItems, false);
  // Parts are named by index, as `fuzeParts_` may move its storage when it grows. The halves run
  // side by side: 3 items ahead and 1 behind take 3 steps in all. An empty half still gets one
  // step, which does nothing.
  const int aheadPart = static_cast<int>(fuzeParts_.size());
  fuzeParts_.push_back(std::move(ahead));
  Schedule(kFuzeStepSeconds, Step::FuzePart, PieceId{}, 0, aheadPart);
  const int behindPart = static_cast<int>(fuzeParts_.size());
  fuzeParts_.push_back(std::move(behind));
  Schedule(kFuzeStepSeconds, Step::FuzePart, PieceId{}, 0, behindPart);
  // The fuze itself leaves the board with its piece.
  if (items_.Get(item)) {
    DetachItem(item);
    items_.Remove(item);
  }
  RemoveFromList(piece);
}

void ModelGame::FuzePartStep(int part) {
  FuzePartQueue& queue = fuzeParts_[static_cast<std::size_t>(part)];
  if (queue.items.empty()) return;
  const Blasted next = queue.items.front();
  queue.items.erase(queue.items.begin());
  Emit(TurnEventKind::BlastReached).item = next.item;
  const Item it = items_[next.item];
  if (next.fuze)
    FireFuze(PieceId{}, next.item, next.horizontal, it.column, it.row);
  else
    items_.Remove(next.item);
  // Looked up again by index: FireFuze may have added parts, after which `queue` can refer to
  // storage that is gone.
  if (!fuzeParts_[static_cast<std::size_t>(part)].items.empty())
    Schedule(kFuzeStepSeconds, Step::FuzePart, PieceId{}, 0, part);
}

void ModelGame::SetMoves(int value) {
  moves_ = value;
  Emit(TurnEventKind::MoveCounted).value = value;
  if (value > 0) return;
  // Credits nothing; repeats the all-goals check when colour 0 is already met.
  Credit(0, 0);
  // The loss waits, so that clears and blasts already under way can still meet the goals; the
  // check gives way if the level has ended by then.
  Schedule(kMovesOutDelay, Step::MovesOutCheck);
}

void ModelGame::Credit(int colour, int count) {
  // Summed in 64 bits, so a balance near the int limit is capped instead of overflowing.
  const int balance = static_cast<int>(std::min<std::int64_t>(std::int64_t{coins_} + count, zu::tarn::game::kMaxCoins));
  if (balance != coins_) Emit(TurnEventKind::CoinsChanged).value = balance;
  coins_ = balance;
  if (colour < 0 || colour >= static_cast<int>(goals_.size())) return;
  int& goal = goals_[static_cast<std::size_t>(colour)];
  goal = std::max(0, goal - count);  // an overshoot only counts as coins
  // Said for every credit, met or not: the counter shows its tick again.
  TurnEvent& changed = Emit(TurnEventKind::GoalChanged);
  changed.colour = colour;
  changed.value = goal;
  if (goal > 0) return;
  // Won when all goals add up to 0. A level whose goals are all 0 is therefore won by its first
  // credit to a goal colour, which can be the empty one SetMoves makes.
  const int total = std::accumulate(goals_.begin(), goals_.end(), 0);
  if (total >= 1 || levelEnd_) return;
  EndLevel(Outcome::Won);
}

void ModelGame::EndLevel(Outcome outcome, bool locked) {
  levelEnd_ = true;
  // The first outcome stands; later calls leave it alone and emit nothing.
  if (outcome_ != Outcome::Playing) return;
  outcome_ = outcome;
  TurnEvent& ended = Emit(TurnEventKind::LevelEnded);
  ended.value = static_cast<int>(outcome);
  ended.flag = locked;
}

void ModelGame::LoseOnFullBoard(bool locked) { EndLevel(Outcome::BoardFull, locked); }

void ModelGame::ControlLockedBoard() {
  // The board is read last, after the reasons not to end here: a tutorial, a finished level, no
  // moves left, which MovesOutCheck settles, or a booster that can still be used.
  if (setup_.tutorial || levelEnd_ || moves_ <= 0 || CanUseABooster() || !IsLocked(Current())) return;
  LoseOnFullBoard(true);
}

bool ModelGame::CanUseABooster() const {
  BoosterState state{setup_.storedLevel, coins_, setup_.boosterUsed, setup_.boosterPrice, setup_.lightningPrice};
  // The hammer counts as useful when some listed piece holds more than one item.
  for (const PieceId id : list_) state.hammerWouldSplit = state.hammerWouldSplit || pieces_[id].items.size() > 1;
  return board_rules::CanUseABooster(state);
}

}  // namespace board_rules
