#pragma once
// The turn tests play the real game scene headless (the shared game harness):
// a level file made from a list of pieces, played as level 24 (file 0001),
// past the tutorial and every booster introduction, with no coins to start.
// Feedback (sounds, presets, analytics) is read from the runtime's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/services/haptics.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/support/game_harness.h"
#include "game/ui/sound_clips.h"
#include "game/ui/ui_manager.h"

namespace turn_test {

inline constexpr int kSingle = 15;    // the one-item template
inline constexpr int kI3 = 0;         // three in a row
inline constexpr int kUpright2 = 16;  // one column, two rows

struct Piece {
  int prefab = kSingle;
  int x = 0, y = 0;  // the origin: the shape's top-left cell
  std::vector<int> colors;
};

inline Piece Single(int x, int y, int colour) { return Piece{kSingle, x, y, {colour}}; }
// A single whose colour differs from every side neighbour of the same
// pattern: (c + 2r) mod 4 changes by 1 or 3 sideways and by 2 upwards.
inline Piece Patterned(int x, int y) { return Single(x, y, (x + 2 * y) % 4); }

// Draws from the game's generator until `draws` holds for its next draws, so
// that a test can choose what the board model draws next (an entry column, a
// template, a fuze template).
inline ::testing::AssertionResult ForceNextDraws(engine::Random& random,
                                                 const std::function<bool(engine::Random&)>& draws) {
  for (int i = 0; i < 100000; ++i) {
    engine::Random probe = random;
    if (draws(probe)) return ::testing::AssertionSuccess();
    random.Range(0, 2);
  }
  return ::testing::AssertionFailure() << "the generator never gave those draws";
}

struct LevelSpec {
  int width = 7;
  int height = 10;  // the board has two entry rows more
  int moves = 20;
  std::vector<int> goals = {50, 50, 50, 50, 50};
  std::vector<Piece> pieces;
};

inline std::string LevelJson(const LevelSpec& level) {
  nlohmann::json list = nlohmann::json::array();
  for (const Piece& p : level.pieces)
    list.push_back({{"PrefabID", p.prefab}, {"ColorID", p.colors}, {"PositionX", p.x}, {"PositionY", p.y}});
  return nlohmann::json{{"Height", level.height},
                        {"Width", level.width},
                        {"MoveCount", level.moves},
                        {"TargetColorsCount", level.goals},
                        {"LevelDataList", list}}
      .dump();
}

class TurnTest : public ::testing::Test {
 protected:
  void Play(const LevelSpec& level) {
    h.WriteLevelFile("LevelData_0001", LevelJson(level));
    for (const char* key : {"UseHammer", "UseShuffle", "UseThunder"}) h.SetPref(key, 1);
    h.SetPref("Tutorial", 5);
    h.SetPref("Level", 24);
    h.SetPref("TotalMoney", 0);
    // Built, started, and every container set up (0.02 s after its start).
    h.StartInLevel();
    ClearFeedback();
  }

  engine::Runtime& rt() { return h.runtime(); }
  GridManager& grid() { return h.grid(); }
  UIManager& ui() { return h.ui(); }
  int Coins() { return grid().gameModel().TotalMoney(); }

  DraggableItemContainer* ContainerAt(int c, int r) {
    DraggableItem* item = h.ItemAt(c, r);
    return item ? item->Parent.get() : nullptr;
  }
  std::vector<DraggableItemContainer*> Containers() {
    std::vector<DraggableItemContainer*> live;
    for (const auto& handle : grid().draggableItemContainers())
      if (handle) live.push_back(handle.get());
    return live;
  }
  // The containers standing in the two entry rows: fed ones, just made.
  std::vector<DraggableItemContainer*> InEntryRows() {
    std::vector<DraggableItemContainer*> fed;
    for (DraggableItemContainer* c : Containers())
      if (c->gameObject().position().y >= static_cast<float>(grid().height() - 2)) fed.push_back(c);
    return fed;
  }

  // A finger takes the piece at (c, r), slides it until its origin would be
  // on `column` and lets go; the board is left to settle by the caller.
  void DragAndRelease(int c, int r, int column) {
    const DraggableItemContainer* piece = ContainerAt(c, r);
    const float offset = piece ? (static_cast<float>(c) + 0.5f) - piece->gameObject().position().x : 0.5f;
    h.Down(c, r);
    const float from = static_cast<float>(c) + 0.5f;
    const float to = static_cast<float>(column) + offset;
    const int steps = std::max(1, static_cast<int>(std::abs(to - from) / 0.1f));
    for (int i = 1; i <= steps; ++i) h.MoveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    h.Up();
  }

  bool Quiet() { return rt().tweens().PendingDelayedCalls() == 0 && (grid().touchEnabled() || grid().IsLevelEnd()); }
  // Runs the turn under way to its end and counts the containers that were
  // fed into the entry rows meanwhile.
  int FeedsUntilSettled(double maxSeconds = 30) {
    std::set<std::uint64_t> fed;
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
      h.Frames(1);
      for (DraggableItemContainer* c : InEntryRows()) fed.insert(c->instanceId());
      if (Quiet()) return static_cast<int>(fed.size());
    }
    ADD_FAILURE() << "the board did not settle";
    return static_cast<int>(fed.size());
  }

  int Sounds(SoundTypes type) {
    int n = 0;
    for (const auto& record : rt().audio().records())
      if (SoundTypeOfClip(record.clip) == type) ++n;
    return n;
  }
  int Haptics(engine::HapticPreset preset) {
    int n = 0;
    for (const auto& record : rt().haptics().records())
      if (record.preset == preset) ++n;
    return n;
  }
  void ClearFeedback() {
    rt().audio().TakeRecords();
    rt().haptics().TakeRecords();
    rt().analytics().TakeEvents();
  }

  // A tile is dirty exactly when an item is registered at its cell, every
  // registered item records that cell, and no two items stand on one cell.
  ::testing::AssertionResult BoardConsistent() {
    if (const int mismatches = h.DirtyMismatch(); mismatches != 0)
      return ::testing::AssertionFailure() << mismatches << " tiles disagree with the item array";
    if (const int overlaps = h.Overlaps(); overlaps != 0)
      return ::testing::AssertionFailure() << overlaps << " items stand on a taken cell";
    for (int c = 0; c < grid().width(); ++c)
      for (int r = 0; r < grid().height(); ++r)
        if (const DraggableItem* item = h.ItemAt(c, r);
            item && (static_cast<int>(item->StartPositionX) != c || static_cast<int>(item->StartPositionY) != r))
          return ::testing::AssertionFailure() << "the item at (" << c << ", " << r << ") records another cell";
    return ::testing::AssertionSuccess();
  }

  blockfuze::testing::GameHarness h;
};

}  // namespace turn_test
