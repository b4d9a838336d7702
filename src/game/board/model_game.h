#pragma once
// A whole level played in the board model alone: the pieces, the turn's
// steps on the game's own timeline (each delayed step due on the frame the
// scene's would be), the goals, the coins, the moves and the outcome. No
// runtime and no scene: the level bot plays thousands of games a second on
// it, and the replay check holds it to the scene move by move.
//
// Every move leaves a log of what it did (turn_log.h) on the frames it did
// it; pieces and items keep their ids (slot_ids.h) however the board
// changes. The game's generator is the one the scene would have: the feeder
// and the fuze maker draw here in the same order (the visual effects draw
// from a generator of their own).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "game/board/board_model.h"
#include "game/board/container_template.h"
#include "game/board/slot_ids.h"
#include "game/board/turn_log.h"
#include "game/state/level_data.h"

namespace board_rules {

struct GameSetup {
  zu::tarn::game::WrapperLevelData level;
  WrapperContainerItem templates;
  std::vector<ContainerTemplate> fuzePrefabs;
  int storedLevel = 1;
  int coins = 1000;
  std::array<bool, 3> boosterUsed{};  // hammer, shuffle, lightning: their first use is behind them
  int boosterPrice = 100, lightningPrice = 250;
  // The fail panels' offers: their price, the moves one adds, and the highest
  // row the row clearing keeps.
  int playOnPrice = 150, extraMoves = 10, topKeptRow = 5;
  // The first level's tutorial is under way: its own fuze piece, and no
  // locked-board loss.
  bool tutorial = false;
};

class ModelGame {
 public:
  ModelGame(const GameSetup& setup, std::uint64_t seed);
  // The board scene's game, drawing from a copy of the game's generator as it
  // stands.
  ModelGame(const GameSetup& setup, const engine::Random& random);

  // The board as the rules see it between turns (pieces in list order),
  // good until the next move.
  const BoardModel& Board() const;
  // The same board read afresh from the pieces and cells, for a check that
  // the one kept up step by step stayed true.
  BoardModel BoardReadAfresh() const;
  // The id of piece `p` of Board(), and the other way round (-1 when gone).
  PieceId IdOf(int p) const;
  int IndexOf(PieceId piece) const;
  // Releases piece `p` (of Board()) at origin column `column` and plays the
  // turn out; a release where it was taken still runs a pass. False, and
  // nothing played, when the piece cannot go there.
  bool Drag(int p, int column);
  // Taps the fuze piece `p` and plays the turn out; false for another piece.
  bool Tap(int p);
  // A held piece let go without a release (input switched off under the
  // finger): it stands at `column`, and the next pass counts the move as a
  // release's would. Nothing is played.
  bool Place(int p, int column);
  // A pass over the board as it stands, no move counted.
  bool Settle();
  // A piece fed now (of any width, or a wide one), then a pass.
  bool Feed(bool wide = false);
  // The game's generator as it stands: the board scene's model draws from the
  // scene's own for each move.
  void SetRandom(const engine::Random& random) { random_ = random; }
  // The balance as it stands: it changes between moves too (a reward).
  void SetCoins(int coins) { coins_ = coins; }
  // Which boosters' free first use is behind the player, as stored.
  void SetBoostersUsed(const std::array<bool, 3>& used) { setup_.boosterUsed = used; }
  // Whether the first level's tutorial is under way (it ends mid-level), and
  // its step (turn/tutorial_rules.h), which allows only the taught move.
  void SetTutorial(bool underWay, int step = 0) {
    setup_.tutorial = underWay;
    tutorialStep_ = step;
  }
  // The items of a piece on the board, in its shape's order.
  const std::vector<ItemId>& ItemsOf(PieceId piece) const;
  // The boosters between turns and the offers of the fail panels
  // (model_game_boosters.cpp), each as its button plays it and then played
  // out; false, and nothing changed, where the button would refuse.
  bool Hammer();
  bool Shuffle();
  bool Lightning(int colour);
  bool ExtraMoves();      // out of moves
  bool ClearUpperRows();  // a full or locked board
  // Booster b's next use (hammer, shuffle, lightning) is its free first one.
  bool NextUseIsFree(int booster) const;
  // Whether the moves keep their logs (on by default); a player that reads
  // only the board and the outcome, like the level bot, goes faster without.
  void KeepLog(bool keep) {
    keepLog_ = keep;
    log_.clear();
  }
  // What the last move did, step by step.
  const TurnLog& log() const { return log_; }

  int moves() const { return moves_; }
  const std::vector<int>& goals() const { return goals_; }
  int coins() const { return coins_; }
  Outcome outcome() const { return outcome_; }
  bool ended() const { return levelEnd_; }
  // Game time so far, as the scene's clock would show it after the turn.
  double seconds() const;
  const engine::Random& random() const { return random_; }

 private:
  struct Item {
    PieceId piece;            // none once a blast took it
    int column = 0, row = 0;  // registered there when `registered`
    int localX = 0, localY = 0;
    int colour = 0;
    bool registered = false;
  };
  struct Piece {
    int width = 1, height = 1;
    int originColumn = 0, originRow = 0;
    bool fuze = false, horizontal = true;
    int startCount = 0;  // items at set-up; 0 for a fuze, which never splits
    std::vector<ItemId> items;
  };
  enum class Step { Fall, AfterFall, Decision, NextPass, ClearAndSplit, MovesOutCheck, FuzePart };
  struct Event {
    std::int64_t due = 0;
    std::uint64_t order = 0;
    Step step = Step::NextPass;
    PieceId piece;       // Fall
    float distance = 0;  // AfterFall, Decision
    int part = -1;       // FuzePart; Fall: its pass's run of falls
    int fall = 0;        // Fall: its place in the run
  };
  // A pass's falls, one due after another: only the next is in the heap.
  struct FallRun {
    std::vector<PieceId> pieces;  // lowest first
    std::int64_t start = 0;       // the pass's frame
    std::uint64_t firstOrder = 0;
  };
  // A blast's side: the items it took, still to go, nearest first.
  struct Blasted {
    ItemId item;
    bool fuze = false, horizontal = true;
  };
  struct FuzePartQueue {
    std::vector<Blasted> items;
  };

  // The timeline: a heap of the events to come, the next (due, order) first.
  static bool Later(const Event& a, const Event& b);
  void Schedule(float seconds, Step step, PieceId piece = {}, float distance = 0, int part = -1);
  Event FallEvent(int run, int fall) const;
  void QueueFall(const Event& e);
  void FallStep(PieceId piece);
  void RunFalls(const Event& first);
  void RunUntilQuiet();
  void Run(const Event& e);
  TurnEvent& Emit(TurnEventKind kind);
  // An event about an item: which, its piece, colour and cell as they stand.
  TurnEvent& EmitItem(TurnEventKind kind, ItemId item);

  // Board bookkeeping.
  PieceId AddPiece(const ContainerTemplate& shape, int column, int row, const std::vector<int>* colours);
  bool OnBoard(const Item& it) const;
  std::size_t CellOf(const Item& it) const;
  void Register(ItemId item);
  void Unregister(ItemId item);
  void RemoveItem(ItemId item);  // out of its piece and off the board; an empty piece leaves
  void DetachItem(ItemId item);  // out of its piece, kept for a blast's side
  void RemoveFromList(PieceId piece);
  bool Alive(PieceId piece) const { return pieces_.Get(piece) != nullptr; }
  // The board as the rules see it now, kept in a buffer of the game's own
  // and read again only after the pieces changed; `scratchRefs_` pairs piece
  // ids with their board pieces, `scratchPieceOf_` maps slots to board pieces.
  const BoardModel& Current() const;
  void Changed() { scratchFresh_ = false; }
  int BoardIndexOf(PieceId piece) const;
  // A piece fell or slid: its old and new cells are written into the buffer
  // as they are now, which keeps it true without reading the whole board
  // again.
  void MirrorMove(PieceId piece, const std::vector<std::size_t>& oldCells);
  void MirrorCell(std::size_t cell) const;
  // Piece `id` as board piece `index` of the buffer.
  void MirrorPiece(PieceId id, std::size_t index, bool listed) const;
  // The quick match test on the buffer.
  bool MayMatchNow() const;
  float Fullness() const;

  bool Movable(int p, int column) const;
  // The tutorial's step allows piece `p` to go to `column` (-1: a tap).
  bool TaughtMove(int p, int column) const;
  void Slide(int p, int column);
  void BeginMove();

  // The turn.
  void MoveAndSeparate();
  void AfterFallStep(float distance);
  void ClearAndSplitStep();
  void DecisionStep(float distance);
  void FeedStep(float distance);
  void EndStep();
  bool CreateRandomContainer(int tapWidth);
  void CreateFuze(int column, int row);
  void FireFuze(PieceId piece, ItemId item, bool horizontal, int column, int row);
  void FuzePartStep(int part);
  void SetMoves(int value);
  void Credit(int colour, int count);
  void EndLevel(Outcome outcome, bool locked = false);
  void LoseOnFullBoard(bool locked);
  void ControlLockedBoard();
  bool CanUseABooster() const;
  // The boosters (model_game_boosters.cpp).
  bool BoosterPressable(int booster) const;
  void PayForBooster(int booster);
  void SplitIntoSingles(PieceId piece);
  void Reopen();  // an offer takes the level up again

  GameSetup setup_;
  engine::Random random_;
  int width_ = 0, height_ = 0;  // height counts the entry rows
  Slots<Piece, PieceId> pieces_;
  Slots<Item, ItemId> items_;
  std::vector<PieceId> list_;       // the board's list of pieces
  std::vector<PieceId> newPieces_;  // split off this step, listed after it
  std::vector<ItemId> cells_;       // the item registered, per cell
  std::vector<bool> taken_;
  std::vector<int> goals_;
  std::vector<int> goalColours_;
  std::vector<int> recentTemplates_, recentClasses_;
  int coins_ = 0, moves_ = 0;
  bool levelEnd_ = false;
  Outcome outcome_ = Outcome::Playing;
  bool matched_ = false, hammerUse_ = false;
  int moveAndSeparateCounter_ = 0, instantiateCounter_ = 0, feedCounter_ = 0;
  bool underTenPercentage_ = false, underPercentage_ = false;
  PieceId heldPiece_;       // the piece the last drag moved, until the turn ends
  float heldDistance_ = 0;  // how far it went, for the pass that follows the drag
  std::vector<FuzePartQueue> fuzeParts_;
  std::vector<Event> events_;
  std::int64_t frame_ = 0;
  std::int64_t moveFrame_ = 0;  // the frame of the move being played
  std::uint64_t nextOrder_ = 0;
  std::int64_t lastBusyFrame_ = 0;
  TurnLog log_;
  bool keepLog_ = true;
  TurnEvent unkept_;
  int tutorialStep_ = 0;
  std::vector<PieceId> taughtPieces_;  // the first level's taught pieces, as the level lists them
  mutable BoardModel scratch_;
  mutable std::vector<std::pair<PieceId, int>> scratchRefs_;
  mutable std::vector<int> scratchPieceOf_;
  // By item slot, its index in its piece as mirrored; and the buffer's
  // colour masks (board_model.h), kept with its cells.
  mutable std::vector<int> scratchItemIndex_;
  mutable std::vector<std::uint64_t> scratchMasks_;
  mutable bool scratchFresh_ = false;
  std::vector<std::size_t> fallCells_;  // reused by every fall and slide
  // Reused by every clear and every pass.
  MatchScratch matchScratch_;
  MatchResult found_;
  std::vector<PieceId> listCopy_;
  std::vector<AfterLoss> afterLoss_;  // by piece of listCopy_
  std::vector<FallRun> fallRuns_;
  std::vector<int> freeRuns_;
  std::vector<std::int64_t> fallFrames_;  // by place in a pass: the fall's delay in frames
};

}  // namespace board_rules
