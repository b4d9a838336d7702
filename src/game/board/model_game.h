#pragma once
// A whole level played in the board model alone: the pieces, the turn's
// steps on the game's own timeline (each delayed step due on the frame the
// scene's would be), the goals, the coins, the moves and the outcome. No
// runtime and no scene: the level bot plays thousands of games a second on
// it, and the replay check holds it to the scene move by move.
//
// It plays a level after the tutorial. The game's generator is the one the
// scene would have: the feeder, the fuze
// maker, and the visual effects that draw from it (the bursts of cleared
// items, a fuze's sparks, the camera shake) all draw here in the same order.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/shake.h"
#include "game/board/board_model.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"

namespace board_rules {

// How many draws each visual effect takes from the game's generator.
struct EffectDraws {
  std::vector<int> perClearedColour;  // by colour id: the bursts of one cleared item
  int perFuzeFire = 0;                // a fuze's sparks
  engine::ShakeSettings shake;        // the camera shake of a tapped fuze
};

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
  EffectDraws draws;
};

enum class Outcome { Playing, Won, MovesOut, BoardFull };

class ModelGame {
 public:
  ModelGame(const GameSetup& setup, std::uint64_t seed);

  // The board as the rules see it between turns (pieces in list order),
  // good until the next move.
  const BoardModel& Board() const;
  // Slides piece `p` (of Board()) to origin column `column` and plays the
  // turn out; false, and nothing played, when the piece cannot go there.
  bool Drag(int p, int column);
  // Taps the fuze piece `p` and plays the turn out; false for another piece.
  bool Tap(int p);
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
    bool alive = true;
    std::vector<Item> items;
  };
  enum class Step { Fall, AfterFall, Decision, NextPass, ClearAndSplit, MovesOutCheck, FuzePart };
  struct Event {
    std::int64_t due = 0;
    std::uint64_t order = 0;
    Step step = Step::NextPass;
    int piece = -1;      // Fall
    float distance = 0;  // AfterFall, Decision
    int part = -1;       // FuzePart
  };
  struct FuzePartQueue {
    std::vector<std::pair<int, int>> items;  // (piece, item) still to go, nearest first
  };

  // The timeline.
  void Schedule(float seconds, Event e);
  void RunUntilQuiet();
  void Run(const Event& e);

  // Board bookkeeping.
  int AddPiece(const ContainerTemplate& shape, int column, int row, const std::vector<int>* colours, bool registerNow);
  void Register(int piece, int item);
  void Unregister(int piece, int item);
  void RemoveItem(int piece, int item);  // out of its piece; an empty piece leaves the board
  void RemoveFromList(int piece);
  // The board as the rules see it now, kept in a buffer of the game's own
  // and read again only after the pieces changed; `scratchRefs_` pairs piece
  // ids with their board pieces, `scratchPieceOf_` maps ids to board pieces.
  const BoardModel& Current() const;
  void Changed() { scratchFresh_ = false; }
  // A piece fell: its old and new cells are written into the buffer as they
  // are now, which keeps it true without reading the whole board again.
  void MirrorFall(int piece, const std::vector<std::size_t>& oldCells);
  void MirrorCell(std::size_t cell) const;
  float Fullness() const;

  // The turn.
  void MoveAndSeparate();
  void AfterFallStep(float distance);
  void ClearAndSplitStep();
  void DecisionStep(float distance);
  void FeedStep(float distance);
  void EndStep();
  bool CreateRandomContainer(int tapWidth);
  void CreateFuze(int column, int row);
  void FireFuze(int piece, int item, int column, int row);
  void FuzePartStep(int part);
  void SetMoves(int value);
  void Credit(int colour, int count);
  void LoseOnFullBoard();
  void ControlLockedBoard();
  bool CanUseABooster() const;
  void BurnDraws(int count);
  // The boosters (model_game_boosters.cpp).
  bool BoosterPressable(int booster) const;
  void PayForBooster(int booster);
  void SplitIntoSingles(int piece);
  void ClearBursts(int colour);

  GameSetup setup_;
  engine::Random random_;
  int width_ = 0, height_ = 0;              // height counts the entry rows
  std::vector<Piece> pieces_;               // by id; a dead one stays, unlisted
  std::vector<int> list_;                   // the board's list of pieces, by id
  std::vector<int> newPieces_;              // split off this step, listed after it
  std::vector<std::pair<int, int>> cells_;  // (piece, item) registered, per cell; piece -1 when none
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
  int heldPiece_ = -1;      // the piece the last drag moved, until the turn ends
  float heldDistance_ = 0;  // how far it went, for the pass that follows the drag
  std::vector<FuzePartQueue> fuzeParts_;
  std::vector<Event> events_;
  std::int64_t frame_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::int64_t lastBusyFrame_ = 0;
  mutable BoardModel scratch_;
  mutable std::vector<std::pair<int, int>> scratchRefs_;
  mutable std::vector<int> scratchPieceOf_;
  mutable bool scratchFresh_ = false;
  std::vector<std::size_t> fallCells_;  // reused by every fall
};

}  // namespace board_rules
