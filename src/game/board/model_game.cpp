#include "game/board/model_game.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/board/board_feed.h"
#include "game/state/game_model.h"
#include "game/turn/turn_rules.h"

namespace board_rules {
namespace {

using namespace turn_timing;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kTimeEpsilon = 1e-6;  // as the tweens absorb float error in summed frames

// Frames until a delayed call of `seconds` made now comes due: its elapsed
// time grows by one frame from the next frame on.
std::int64_t FramesUntil(float seconds) {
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

ModelGame::ModelGame(const GameSetup& setup, std::uint64_t seed) : setup_(setup), random_(seed), coins_(setup.coins) {
  const auto& level = setup_.level;
  width_ = level.Width;
  height_ = level.Height + 2;
  cells_.assign(static_cast<std::size_t>(width_ * (height_ + 2)), {-1, 0});
  taken_.assign(cells_.size(), false);
  goals_.assign(zu::tarn::game::kGoalColorCount, 0);
  if (level.TargetColorsCount)
    for (std::size_t i = 0; i < goals_.size() && i < level.TargetColorsCount->size(); ++i)
      goals_[i] = (*level.TargetColorsCount)[i];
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
      AddPiece(shape, entry.PositionX, entry.PositionY, entry.ColorID ? &*entry.ColorID : nullptr, true);
    }
}

double ModelGame::seconds() const { return static_cast<double>(lastBusyFrame_) * kFrameSeconds; }

// --- Board bookkeeping ----------------------------------------------------

int ModelGame::AddPiece(const ContainerTemplate& shape, int column, int row, const std::vector<int>* colours,
                        bool registerNow) {
  Piece piece;
  piece.width = shape.Width;
  piece.height = shape.Height;
  piece.originColumn = column;
  piece.originRow = row;
  piece.fuze = shape.IsFuze;
  piece.horizontal = shape.FuzeHorizontal;
  for (std::size_t k = 0; k < shape.Items.size(); ++k) {
    const ContainerItemTemplate& t = shape.Items[k];
    Item item;
    item.localX = t.X;
    item.localY = t.Y;
    item.column = column + t.X;
    item.row = row + t.Y;
    item.colour = colours && k < colours->size() ? (*colours)[k] : t.ID;
    piece.items.push_back(item);
  }
  piece.startCount = piece.fuze ? 0 : static_cast<int>(piece.items.size());
  Changed();
  const int id = static_cast<int>(pieces_.size());
  pieces_.push_back(std::move(piece));
  list_.push_back(id);
  if (registerNow)
    for (int k = 0; k < static_cast<int>(pieces_[static_cast<std::size_t>(id)].items.size()); ++k) Register(id, k);
  return id;
}

void ModelGame::Register(int piece, int item) {
  Changed();
  Item& it = pieces_[static_cast<std::size_t>(piece)].items[static_cast<std::size_t>(item)];
  it.registered = true;
  if (it.column < 0 || it.row < 0 || it.column >= width_ || it.row >= height_ + 2) return;
  const auto cell = static_cast<std::size_t>(it.column * (height_ + 2) + it.row);
  cells_[cell] = {piece, item};
  // Tiles exist in the playing area and the entry rows only.
  if (it.row < height_) taken_[cell] = true;
}

void ModelGame::Unregister(int piece, int item) {
  Changed();
  Item& it = pieces_[static_cast<std::size_t>(piece)].items[static_cast<std::size_t>(item)];
  if (!it.registered) return;
  it.registered = false;
  if (it.column < 0 || it.row < 0 || it.column >= width_ || it.row >= height_ + 2) return;
  const auto cell = static_cast<std::size_t>(it.column * (height_ + 2) + it.row);
  cells_[cell] = {-1, 0};
  taken_[cell] = false;
}

void ModelGame::RemoveItem(int piece, int item) {
  Changed();
  Unregister(piece, item);
  Piece& p = pieces_[static_cast<std::size_t>(piece)];
  p.items.erase(p.items.begin() + item);
  // The items after it moved down one place: so do their cells' references.
  for (std::size_t k = static_cast<std::size_t>(item); k < p.items.size(); ++k) {
    const Item& it = p.items[k];
    if (!it.registered || it.column < 0 || it.row < 0 || it.column >= width_ || it.row >= height_ + 2) continue;
    cells_[static_cast<std::size_t>(it.column * (height_ + 2) + it.row)] = {piece, static_cast<int>(k)};
  }
  if (p.items.empty()) RemoveFromList(piece);
}

void ModelGame::RemoveFromList(int piece) {
  Changed();
  pieces_[static_cast<std::size_t>(piece)].alive = false;
  std::erase(list_, piece);
  std::erase(newPieces_, piece);
}

const BoardModel& ModelGame::Current() const {
  if (scratchFresh_) return scratch_;
  BoardModel& board = scratch_;
  if (board.width() != width_ || board.height() != height_) board = BoardModel(width_, height_);
  board.ClearCells();
  std::vector<std::pair<int, int>>& refs = scratchRefs_;
  std::vector<int>& pieceOf = scratchPieceOf_;
  refs.clear();
  pieceOf.assign(pieces_.size(), kNoPiece);
  std::size_t used = 0;
  // Reuses the pieces and their item lists of the last call.
  const auto add = [&](int id, bool listed) {
    const Piece& p = pieces_[static_cast<std::size_t>(id)];
    if (used == board.pieces.size()) board.pieces.emplace_back();
    ModelPiece& m = board.pieces[used];
    m.originColumn = p.originColumn;
    m.width = p.width;
    m.height = p.height;
    m.fuze = p.fuze;
    m.horizontal = p.horizontal;
    m.heldItems = static_cast<int>(p.items.size());
    m.listed = listed;
    m.items.clear();
    for (const Item& it : p.items) m.items.push_back({it.column, it.row, it.column, it.row, it.localY, it.colour});
    pieceOf[static_cast<std::size_t>(id)] = static_cast<int>(used);
    ++used;
  };
  for (const int id : list_) add(id, true);
  for (int c = 0; c < width_; ++c)
    for (int r = 0; r < height_ + 2; ++r) {
      const auto cell = static_cast<std::size_t>(c * (height_ + 2) + r);
      const int piece = cells_[cell].first;
      if (!taken_[cell] && piece < 0) continue;
      if (piece >= 0 && pieceOf[static_cast<std::size_t>(piece)] == kNoPiece) add(piece, false);
      MirrorCell(cell);
    }
  board.pieces.resize(used);
  for (std::size_t id = 0; id < pieces_.size(); ++id)
    if (pieceOf[id] != kNoPiece) refs.push_back({static_cast<int>(id), pieceOf[id]});
  scratchFresh_ = true;
  return board;
}

void ModelGame::MirrorCell(std::size_t cell) const {
  const int rows = height_ + 2;
  BoardCell& b = scratch_.At(static_cast<int>(cell) / rows, static_cast<int>(cell) % rows);
  b = {};
  b.taken = taken_[cell];
  const auto [piece, item] = cells_[cell];
  if (piece < 0) return;
  b.piece = scratchPieceOf_[static_cast<std::size_t>(piece)];
  b.item = item;
  b.colour = pieces_[static_cast<std::size_t>(piece)].items[static_cast<std::size_t>(item)].colour;
}

void ModelGame::MirrorFall(int piece, const std::vector<std::size_t>& oldCells) {
  const Piece& p = pieces_[static_cast<std::size_t>(piece)];
  ModelPiece& m = scratch_.pieces[static_cast<std::size_t>(scratchPieceOf_[static_cast<std::size_t>(piece)])];
  for (std::size_t k = 0; k < p.items.size(); ++k) {
    m.items[k].row = p.items[k].row;
    m.items[k].worldRow = p.items[k].row;
  }
  for (const std::size_t cell : oldCells) MirrorCell(cell);
  for (const Item& it : p.items)
    if (it.registered && it.column >= 0 && it.row >= 0 && it.column < width_ && it.row < height_ + 2)
      MirrorCell(static_cast<std::size_t>(it.column * (height_ + 2) + it.row));
  scratchFresh_ = true;
}

const BoardModel& ModelGame::Board() const { return Current(); }

float ModelGame::Fullness() const { return board_rules::Fullness(Current()); }

// --- The timeline ---------------------------------------------------------

void ModelGame::Schedule(float seconds, Event e) {
  e.due = frame_ + FramesUntil(seconds);
  e.order = nextOrder_++;
  events_.push_back(e);
}

void ModelGame::RunUntilQuiet() {
  while (!events_.empty()) {
    const auto next = std::min_element(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    const Event e = *next;
    events_.erase(next);
    frame_ = e.due;
    lastBusyFrame_ = std::max(lastBusyFrame_, frame_);
    Run(e);
  }
}

void ModelGame::Run(const Event& e) {
  switch (e.step) {
    case Step::Fall: {
      Piece& p = pieces_[static_cast<std::size_t>(e.piece)];
      if (!p.alive) return;
      const BoardModel& board = Current();
      const int target = LandingRow(board, scratchPieceOf_[static_cast<std::size_t>(e.piece)]);
      const int d = p.originRow - target;
      if (d == 0) return;
      fallCells_.clear();
      for (const Item& it : p.items)
        if (it.registered && it.column >= 0 && it.row >= 0 && it.column < width_ && it.row < height_ + 2)
          fallCells_.push_back(static_cast<std::size_t>(it.column * (height_ + 2) + it.row));
      for (int k = 0; k < static_cast<int>(p.items.size()); ++k) Unregister(e.piece, k);
      p.originRow = target;
      for (int k = 0; k < static_cast<int>(p.items.size()); ++k) {
        p.items[static_cast<std::size_t>(k)].row -= d;
        Register(e.piece, k);
      }
      MirrorFall(e.piece, fallCells_);
      return;
    }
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
      levelEnd_ = true;
      outcome_ = Outcome::MovesOut;
      return;
    case Step::FuzePart:
      FuzePartStep(e.part);
      return;
  }
}

// --- Moves ----------------------------------------------------------------

bool ModelGame::Drag(int p, int column) {
  if (levelEnd_ || p < 0 || static_cast<std::size_t>(p) >= list_.size()) return false;
  const BoardModel& board = Current();
  const ModelPiece& m = board.pieces[static_cast<std::size_t>(p)];
  const Reach reach = PieceReach(board, p);
  if (m.fuze || reach.stuck() || column < reach.left || column > reach.right || column < 0 ||
      column + m.width > width_ || column == m.originColumn)
    return false;
  const int id = list_[static_cast<std::size_t>(p)];
  Piece& piece = pieces_[static_cast<std::size_t>(id)];
  for (int k = 0; k < static_cast<int>(piece.items.size()); ++k) Unregister(id, k);
  const int dx = column - piece.originColumn;
  piece.originColumn = column;
  for (int k = 0; k < static_cast<int>(piece.items.size()); ++k) {
    piece.items[static_cast<std::size_t>(k)].column += dx;
    Register(id, k);
  }
  heldPiece_ = id;
  heldDistance_ = static_cast<float>(std::abs(dx));
  moveAndSeparateCounter_ = 0;
  frame_ += 1;  // the release
  MoveAndSeparate();
  RunUntilQuiet();
  return true;
}

bool ModelGame::Tap(int p) {
  if (levelEnd_ || p < 0 || static_cast<std::size_t>(p) >= list_.size()) return false;
  const int id = list_[static_cast<std::size_t>(p)];
  Piece& piece = pieces_[static_cast<std::size_t>(id)];
  if (!piece.fuze || piece.items.empty()) return false;
  // The finger takes the piece off the board as it goes down.
  Unregister(id, 0);
  heldPiece_ = -1;
  frame_ += 1;  // the release, which the tap comes with
  // The camera shake draws its path from the game's generator.
  (void)engine::MakeShakePath(setup_.draws.shake, random_);
  const Item& item = piece.items.front();
  FireFuze(id, 0, item.column, item.row);
  // A blast that meets the last goal wins at once, and the won level takes no
  // more touches: the release that would count the move never arrives.
  if (outcome_ == Outcome::Won) {
    RunUntilQuiet();
    return true;
  }
  SetMoves(moves_ - 1);
  Schedule(kTapClearDelay, {.step = Step::ClearAndSplit});
  Schedule(kTapPassDelay, {.step = Step::NextPass});
  RunUntilQuiet();
  return true;
}

// --- The turn -------------------------------------------------------------

void ModelGame::MoveAndSeparate() {
  if (levelEnd_) return;
  const BoardModel& board = Current();
  const std::vector<int>& pieceOf = scratchPieceOf_;
  // Lowest first; equal heights keep their list order.
  std::vector<int> pass = list_;
  std::stable_sort(pass.begin(), pass.end(), [this](int a, int b) {
    return pieces_[static_cast<std::size_t>(a)].originRow < pieces_[static_cast<std::size_t>(b)].originRow;
  });
  bool anyFalls = false;
  for (const int id : pass) {
    const int target = LandingRow(board, pieceOf[static_cast<std::size_t>(id)]);
    anyFalls =
        std::fabs(static_cast<float>(pieces_[static_cast<std::size_t>(id)].originRow - target)) >= kMustFallDistance ||
        anyFalls;
  }
  float delayTimer = kQuietPhase;
  if (anyFalls) {
    const int n = static_cast<int>(pass.size());
    delayTimer = kFallStagger * static_cast<float>(n) + kFallTail;
    for (int i = 0; i < n; ++i)
      Schedule(kFallStagger * static_cast<float>(i), {.step = Step::Fall, .piece = pass[static_cast<std::size_t>(i)]});
  }
  // Only the pass right after the drag measures it: later ones find the piece
  // where the last one left it.
  const float distance = heldPiece_ >= 0 && pieces_[static_cast<std::size_t>(heldPiece_)].alive ? heldDistance_ : 0.f;
  heldDistance_ = 0;
  Schedule(delayTimer + kStepGap, {.step = Step::AfterFall, .distance = distance});
}

void ModelGame::AfterFallStep(float distance) {
  if (heldPiece_ >= 0 && pieces_[static_cast<std::size_t>(heldPiece_)].alive && distance >= kMoveDistance)
    SetMoves(moves_ - 1);
  ClearAndSplitStep();
  Schedule(kStepGap, {.step = Step::Decision, .distance = distance});
}

void ModelGame::ClearAndSplitStep() {
  const BoardModel& board = Current();
  const std::vector<std::pair<int, int>>& refs = scratchRefs_;
  const MatchResult found = MayMatch(board) ? FindMatches(board) : MatchResult{};
  matched_ = !found.matched.empty();
  if (matched_) {
    // Board pieces back to ids, and the items by identity: removals shift
    // the indices of a piece's later items.
    std::vector<int> idOf(board.pieces.size(), -1);
    for (const auto& [id, index] : refs) idOf[static_cast<std::size_t>(index)] = id;
    struct Doomed {
      int id;
      Item item;
    };
    const auto itemOf = [&](const ItemRef& ref) {
      const int id = idOf[static_cast<std::size_t>(ref.piece)];
      return Doomed{id, pieces_[static_cast<std::size_t>(id)].items[static_cast<std::size_t>(ref.item)]};
    };
    std::vector<std::pair<int, int>> fuzeCells;
    for (const FuzeSpot& spot : found.fuzeSpots) {
      const Doomed first = itemOf(spot.first);
      fuzeCells.push_back({first.item.column, first.item.row});
      Credit(spot.colour, spot.count);
    }
    std::vector<Doomed> doomed;
    for (const ItemRef& ref : found.matched) doomed.push_back(itemOf(ref));
    for (const Doomed& d : doomed) {
      Credit(d.item.colour, 1);
      Piece& p = pieces_[static_cast<std::size_t>(d.id)];
      const auto at = std::find_if(p.items.begin(), p.items.end(), [&](const Item& it) {
        return it.column == d.item.column && it.row == d.item.row && it.colour == d.item.colour;
      });
      if (at != p.items.end()) RemoveItem(d.id, static_cast<int>(at - p.items.begin()));
      ClearBursts(d.item.colour);
    }
    for (const auto& [c, r] : fuzeCells) CreateFuze(c, r);
  }
  // A piece that lost items falls apart into single items, listed after the step.
  const std::vector<int> copy = list_;
  for (const int id : copy) {
    Piece& p = pieces_[static_cast<std::size_t>(id)];
    if (!p.alive) continue;
    const int n = static_cast<int>(p.items.size());
    if (n == p.startCount) continue;
    if (n == 0) {
      RemoveFromList(id);
      continue;
    }
    if (n > p.startCount) continue;
    const std::vector<Item> items = p.items;
    RemoveFromList(id);
    for (const Item& it : items) {
      Piece single;
      single.originColumn = it.column;
      single.originRow = it.row;
      single.startCount = 1;
      Item alone = it;
      alone.localX = 0;
      alone.localY = 0;
      single.items.push_back(alone);
      const int sid = static_cast<int>(pieces_.size());
      pieces_.push_back(std::move(single));
      newPieces_.push_back(sid);
      // Still registered where it stands, now for its own piece.
      if (alone.registered && alone.column >= 0 && alone.row >= 0 && alone.column < width_ && alone.row < height_ + 2)
        cells_[static_cast<std::size_t>(alone.column * (height_ + 2) + alone.row)] = {sid, 0};
    }
  }
  // Pieces split off before the step (the hammer's) are listed now too.
  if (!newPieces_.empty()) Changed();
  list_.insert(list_.end(), newPieces_.begin(), newPieces_.end());
  newPieces_.clear();
}

void ModelGame::DecisionStep(float distance) {
  switch (NextAfterPass(hammerUse_, matched_, moveAndSeparateCounter_, instantiateCounter_, kInstantiateCount)) {
    case AfterPass::PassAfterGap:
      Schedule(kNextPassGap, {.step = Step::NextPass});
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
  Schedule(kNextPassGap, {.step = Step::NextPass});
}

void ModelGame::EndStep() {
  heldPiece_ = -1;
  if (TopRowTaken(Current()) && !levelEnd_) LoseOnFullBoard();
  if (EndOfTurn(Fullness(), underTenPercentage_, feedCounter_) == TurnEnd::Over) {
    ControlLockedBoard();
    return;
  }
  FeedMemory memory{recentTemplates_, recentClasses_};
  CreateRandomContainer(NextWidthClass(memory, random_));
  Schedule(kNextPassGap, {.step = Step::NextPass});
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
  if (!EntryTakes(board, shape, at)) {
    if (!levelEnd_) LoseOnFullBoard();
    return false;
  }
  const std::vector<int> colours = FeedColours(goalColours_, static_cast<int>(shape.Items.size()), random_);
  // Its items take the level's colours; a level without goal colours keeps the template's.
  std::vector<int> ids;
  for (std::size_t k = 0; k < shape.Items.size(); ++k)
    ids.push_back(k < colours.size() ? colours[k] : shape.Items[k].ID);
  AddPiece(shape, at.column, at.row, &ids, true);
  return true;
}

void ModelGame::CreateFuze(int column, int row) {
  if (setup_.fuzePrefabs.empty()) return;
  const int index = random_.Range(0, static_cast<int>(setup_.fuzePrefabs.size()));
  AddPiece(setup_.fuzePrefabs[static_cast<std::size_t>(index)], column, row, nullptr, true);
}

void ModelGame::FireFuze(int piece, int item, int column, int row) {
  Unregister(piece, item);
  const BoardModel& board = Current();
  const std::vector<std::pair<int, int>>& refs = scratchRefs_;
  const FuzeLine line = FuzeTargets(board, column, row, pieces_[static_cast<std::size_t>(piece)].horizontal);
  std::vector<int> idOf(board.pieces.size(), -1);
  for (const auto& [id, index] : refs) idOf[static_cast<std::size_t>(index)] = id;
  // Every item of the line leaves its piece now, credited unless it is a fuze
  // (which fires in turn); the two halves take them away one by one. Both
  // sides are read before anything leaves.
  struct Taken {
    int id;
    Item item;
  };
  const auto read = [&](const std::vector<ItemRef>& side) {
    std::vector<Taken> taken;
    for (const ItemRef& ref : side) {
      const int id = idOf[static_cast<std::size_t>(ref.piece)];
      taken.push_back({id, pieces_[static_cast<std::size_t>(id)].items[static_cast<std::size_t>(ref.item)]});
    }
    return taken;
  };
  const std::vector<Taken> aheadItems = read(line.ahead), behindItems = read(line.behind);
  const auto take = [&](const std::vector<Taken>& taken) {
    FuzePartQueue queue;
    for (const Taken& t : taken) {
      Piece& p = pieces_[static_cast<std::size_t>(t.id)];
      const bool fuzeItem = p.fuze;
      const bool horizontal = p.horizontal;
      if (!fuzeItem) Credit(t.item.colour, 1);
      const auto at = std::find_if(p.items.begin(), p.items.end(), [&](const Item& own) {
        return own.column == t.item.column && own.row == t.item.row && own.colour == t.item.colour;
      });
      if (at != p.items.end()) RemoveItem(t.id, static_cast<int>(at - p.items.begin()));
      // Kept aside for its half: a fuze fires from where it lay, others burst.
      Piece loose;
      loose.alive = false;
      loose.fuze = fuzeItem;
      loose.horizontal = horizontal;
      loose.items.push_back(t.item);
      loose.items.back().registered = false;
      queue.items.push_back({static_cast<int>(pieces_.size()), 0});
      pieces_.push_back(std::move(loose));
    }
    return queue;
  };
  FuzePartQueue ahead = take(aheadItems);
  FuzePartQueue behind = take(behindItems);
  const int aheadPart = static_cast<int>(fuzeParts_.size());
  fuzeParts_.push_back(std::move(ahead));
  Schedule(kFuzeStepSeconds, {.step = Step::FuzePart, .part = aheadPart});
  const int behindPart = static_cast<int>(fuzeParts_.size());
  fuzeParts_.push_back(std::move(behind));
  Schedule(kFuzeStepSeconds, {.step = Step::FuzePart, .part = behindPart});
  // The fuze itself leaves the board with its piece.
  Piece& own = pieces_[static_cast<std::size_t>(piece)];
  if (item < static_cast<int>(own.items.size())) own.items.erase(own.items.begin() + item);
  RemoveFromList(piece);
  BurnDraws(setup_.draws.perFuzeFire);
}

void ModelGame::FuzePartStep(int part) {
  FuzePartQueue& queue = fuzeParts_[static_cast<std::size_t>(part)];
  if (queue.items.empty()) return;
  const auto [id, k] = queue.items.front();
  queue.items.erase(queue.items.begin());
  const bool fuze = pieces_[static_cast<std::size_t>(id)].fuze;
  const Item it = pieces_[static_cast<std::size_t>(id)].items[static_cast<std::size_t>(k)];
  if (fuze)
    FireFuze(id, k, it.column, it.row);
  else
    ClearBursts(it.colour);
  if (!fuzeParts_[static_cast<std::size_t>(part)].items.empty())
    Schedule(kFuzeStepSeconds, {.step = Step::FuzePart, .part = part});
}

void ModelGame::SetMoves(int value) {
  moves_ = value;
  if (value > 0) return;
  // Credits nothing; repeats the all-goals check when colour 0 is already met.
  Credit(0, 0);
  Schedule(kMovesOutDelay, {.step = Step::MovesOutCheck});
}

void ModelGame::Credit(int colour, int count) {
  coins_ = static_cast<int>(std::min<std::int64_t>(std::int64_t{coins_} + count, zu::tarn::game::kMaxCoins));
  if (colour < 0 || colour >= static_cast<int>(goals_.size())) return;
  int& goal = goals_[static_cast<std::size_t>(colour)];
  goal -= count;
  if (goal > 0) return;
  goal = 0;  // an overshoot only counts as coins
  const int total = std::accumulate(goals_.begin(), goals_.end(), 0);
  if (total >= 1 || levelEnd_) return;
  levelEnd_ = true;
  outcome_ = Outcome::Won;
}

void ModelGame::LoseOnFullBoard() {
  levelEnd_ = true;
  if (outcome_ == Outcome::Playing) outcome_ = Outcome::BoardFull;
}

void ModelGame::ControlLockedBoard() {
  if (levelEnd_ || moves_ <= 0 || CanUseABooster() || !IsLocked(Current())) return;
  LoseOnFullBoard();
}

bool ModelGame::CanUseABooster() const {
  BoosterState state{setup_.storedLevel, coins_, setup_.boosterUsed, setup_.boosterPrice, setup_.lightningPrice};
  for (const int id : list_)
    state.hammerWouldSplit = state.hammerWouldSplit || pieces_[static_cast<std::size_t>(id)].items.size() > 1;
  return board_rules::CanUseABooster(state);
}

void ModelGame::BurnDraws(int count) {
  for (int i = 0; i < count; ++i) random_.NextU64();
}

void ModelGame::ClearBursts(int colour) {
  if (colour == kFuzeColour) return;
  const auto& draws = setup_.draws.perClearedColour;
  BurnDraws(colour >= 0 && static_cast<std::size_t>(colour) < draws.size() ? draws[static_cast<std::size_t>(colour)]
                                                                           : 0);
}

}  // namespace board_rules
