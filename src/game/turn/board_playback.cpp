// The board plays back what the board model decided: each event of a move's
// log on its frame, with the animation, sound and coins a player sees. Here
// nothing is decided; the board's arrays follow the model's cells as the
// pieces move.
#include "game/turn/board_playback.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/services/analytics.h"
#include "engine/tween/tween.h"
#include "game/board/board_cells.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/boosters/booster_keys.h"
#include "game/state/game_model.h"
#include "game/turn/fuze.h"
#include "game/turn/fuze_parts.h"
#include "game/turn/turn_rules.h"
#include "game/ui/play_feedback.h"
#include "game/ui/ui_manager.h"

using board_rules::TurnEvent;
using board_rules::TurnEventKind;

DraggableItemContainer* BoardPlayback::PieceView(board_rules::PieceId piece) const { return _pieceViews.Get(piece); }

// Pairing is purely by index: container p takes the id the model gives for p, and item k of the
// piece takes the container's item k, so a change in the order either side builds its list would
// show the wrong pieces. Entries are added without clearing the maps first; Stop is what empties
// them.
void BoardPlayback::Start(const board_rules::GameSetup& setup, const engine::Random& random) {
  _model = std::make_unique<board_rules::ModelGame>(setup, random);
  // Both made the level's pieces in its list's order.
  for (std::size_t p = 0; p < g_._draggableItemContainers.size(); ++p) {
    DraggableItemContainer* container = g_._draggableItemContainers[p].get();
    const board_rules::PieceId id = _model->IdOf(static_cast<int>(p));
    // A gap is skipped without shifting the rest, because p stays the index on both sides.
    if (!container || !id.valid()) continue;
    container->modelId = id;
    _pieceViews.Set(id, container);
    const auto& items = _model->ItemsOf(id);
    for (std::size_t k = 0; k < items.size() && k < container->DraggableItems().size(); ++k)
      _itemViews.Set(items[k], container->DraggableItems()[k].get());
  }
}

// The ids in the view maps and in _blasted were issued by this model and mean nothing without it,
// so they are dropped with it. From here until the next Start, model() returns null.
void BoardPlayback::Stop() {
  _model.reset();
  _pieceViews.Clear();
  _itemViews.Clear();
  _blastParts.clear();
  _blasted.clear();
}

// Events play strictly in log order, since later ones rely on what earlier ones did to the view
// maps. The loop runs by index because ShowFire reads ahead from its own position to collect the
// Blasted events that belong to it.
void BoardPlayback::PlayFrame(std::span<const TurnEvent> events) {
  UIManager* ui = g_._uiManager.get();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TurnEvent& e = events[i];
    switch (e.kind) {
      case TurnEventKind::Fell:
        ShowFall(e);
        break;
      case TurnEventKind::MoveCounted:
        if (ui) ui->SetMoveCounter(e.value);
        break;
      case TurnEventKind::BigClear:
        ShowBigClear(e);
        break;
      case TurnEventKind::Cleared:
        ShowClear(e);
        break;
      case TurnEventKind::FuzeMade:
        ShowFuzeMade(e);
        break;
      case TurnEventKind::FuzeFired:
        ShowFire(events, i);
        break;
      case TurnEventKind::Blasted:
        break;  // taken with its fuze's blast
      case TurnEventKind::BlastReached:
        ShowBlastReached(e);
        break;
      case TurnEventKind::Struck:
        ShowStruck(e);
        break;
      case TurnEventKind::Recoloured:
        ShowRecoloured(e);
        break;
      case TurnEventKind::PassBegan:
        // Touch stays off until a TouchBack event turns it on again in ShowTouchBack.
        g_.SetTouch(false);
        break;
      case TurnEventKind::LevelReopened:
        g_._isLevelEnd = false;
        if (ui) ui->CloseAllPanels();
        break;
      case TurnEventKind::Split:
        ShowSplit(e);
        break;
      case TurnEventKind::PieceLeft:
        ShowPieceLeft(e);
        break;
      case TurnEventKind::Fed:
        ShowFed(e);
        break;
      case TurnEventKind::GoalChanged:
        if (ui) ui->ShowGoal(e.colour, e.value);
        break;
      case TurnEventKind::CoinsChanged:
        if (ui) ui->ShowBalance(e.value);
        break;
      case TurnEventKind::LevelEnded:
        ShowLevelEnd(e);
        break;
      case TurnEventKind::TouchBack:
        ShowTouchBack();
        break;
    }
  }
  // Pieces split off in this step join the list after it.
  for (const auto& handle : g_._newDraggableItemContainers)
    if (handle) g_._draggableItemContainers.push_back(handle);
  // Emptied so that the next frame does not append the same pieces a second time.
  g_._newDraggableItemContainers.clear();
}

void BoardPlayback::ShowFall(const TurnEvent& e) {
  if (DraggableItemContainer* container = _pieceViews.Get(e.piece)) container->FallTo(e.row);
}

// The item is looked up but not forgotten, so this event has to come before the item's own Cleared
// event, which still needs the entry and sends its coins separately.
void BoardPlayback::ShowBigClear(const TurnEvent& e) {
  // A big clear counts twice towards its goal and its coins.
  if (const DraggableItem* first = _itemViews.Get(e.item)) g_.SendCoins(*first, e.value);
}

void BoardPlayback::ShowClear(const TurnEvent& e) {
  DraggableItem* item = _itemViews.Get(e.item);
  // Forgotten before the null check, so the id is dropped even when its view is already gone.
  _itemViews.Forget(e.item);
  if (!item) return;
  PlayFeedback(g_._hapticManager.get(), g_._soundManager.get(), engine::HapticPreset::LightImpact, SoundTypes::Match);
  // The coins are sent while the item still exists; TakeOff then destroys it.
  g_.SendCoins(*item, e.value);
  TakeOff(*item);
}

// The item is detached from its cell and its container before its object is destroyed, so that
// neither goes on referring to it.
void BoardPlayback::TakeOff(DraggableItem& item) {
  FreeCellOf(g_, &item);
  if (DraggableItemContainer* parent = item.Parent.get()) parent->RemoveDraggableItems(&item);
  item.DestroyParticle();
  g_.gameObject().world().Destroy(&item.gameObject());
}

// Works like ShowClear with a stronger haptic, but a value of 0 takes the item off with no sound,
// haptic or coins.
void BoardPlayback::ShowStruck(const TurnEvent& e) {
  DraggableItem* item = _itemViews.Get(e.item);
  _itemViews.Forget(e.item);
  if (!item) return;
  // The lightning's items are credited like a match; the row clearing's are not.
  if (e.value > 0) {
    PlayFeedback(g_._hapticManager.get(), g_._soundManager.get(), engine::HapticPreset::MediumImpact,
                 SoundTypes::Match);
    g_.SendCoins(*item, e.value);
  }
  TakeOff(*item);
}

void BoardPlayback::ShowRecoloured(const TurnEvent& e) {
  DraggableItem* item = _itemViews.Get(e.item);
  if (!item) return;
  // The new ID goes in first because the two refreshes below are given no colour of their own.
  item->ID = e.colour;
  item->SetColor();
  item->SetSprites();
  if (DraggableItemContainer* parent = item->Parent.get()) {
    const auto& items = parent->DraggableItems();
    // The container keeps its own list of colour ids parallel to its items, so it must change too:
    // recolouring the third item to 4 sets ids[2] to 4.
    auto& ids = parent->DraggableItemsIds();
    for (std::size_t k = 0; k < items.size() && k < ids.size(); ++k)
      if (items[k] == item) ids[k] = e.colour;
  }
}

// Column becomes x and row becomes y. Without registering both the piece and its single item here,
// later events such as the fuze's own firing would find no view.
void BoardPlayback::ShowFuzeMade(const TurnEvent& e) {
  DraggableItemContainer* fuze = g_.CreateFuze({static_cast<float>(e.column), static_cast<float>(e.row), 0}, e.value);
  if (!fuze) return;
  fuze->modelId = e.piece;
  _pieceViews.Set(e.piece, fuze);
  _itemViews.Set(e.item, fuze->DraggableItems().empty() ? nullptr : fuze->DraggableItems().front().get());
}

// Reads ahead until the next FuzeFired or BlastReached, so each fuze takes only its own targets.
// For FuzeFired, Blasted (flag true, value 10), GoalChanged, Blasted (flag false, value 0),
// FuzeFired, side 0 gets the first item with 10, side 1 gets the second with 0, and the second
// fuze starts its own scan.
void BoardPlayback::ShowFire(std::span<const TurnEvent> events, std::size_t first) {
  const TurnEvent& fired = events[first];
  // A tapped fuze, or one another blast reached.
  DraggableItem* own = _itemViews.Get(fired.item);
  // A fuze caught in an earlier blast was moved from _itemViews to _blasted by that blast's
  // ShowFire; taking it here also removes that entry.
  if (!own) own = TakeBlasted(fired.item);
  Fuze* fuze = own ? own->gameObject().GetComponent<Fuze>() : nullptr;
  if (own) FreeCellOf(g_, own);
  // The items its blast takes, as they leave their pieces now; the credits
  // logged between them are played by the caller as they come.
  std::vector<DraggableItem*> sides[2];
  // Parallel to sides: coins[s][k] is the credit for sides[s][k].
  std::vector<int> coins[2];
  for (std::size_t i = first + 1;
       i < events.size() && events[i].kind != TurnEventKind::FuzeFired && events[i].kind != TurnEventKind::BlastReached;
       ++i) {
    const TurnEvent& e = events[i];
    if (e.kind != TurnEventKind::Blasted) continue;
    if (DraggableItem* item = _itemViews.Get(e.item)) {
      sides[e.flag ? 0 : 1].push_back(item);
      coins[e.flag ? 0 : 1].push_back(e.value);
      // Kept by its exact id until the blast reaches it: the model may give
      // its slot to a fed item meanwhile.
      _itemViews.Forget(e.item);
      _blasted.emplace_back(e.item, item);
    }
  }
  g_.DestroyFuzeTargets(sides[0], coins[0]);
  g_.DestroyFuzeTargets(sides[1], coins[1]);
  if (fuze) {
    fuze->Fire(sides[0], sides[1]);
    for (const auto& part : fuze->_fuzeParts)
      if (part) _blastParts.push_back(part);
  }
  // A fuze that a blast reached goes with its own blast; a tapped one goes
  // with its piece.
  if (own && !own->Parent) g_.gameObject().world().Destroy(&own->gameObject());
  _itemViews.Forget(fired.item);
}

// Returns null when the id was not taken by a blast or its view no longer exists. With keep the
// entry stays for a later call; otherwise it is erased even if the view is gone.
DraggableItem* BoardPlayback::TakeBlasted(board_rules::ItemId item, bool keep) {
  const auto at = std::find_if(_blasted.begin(), _blasted.end(), [item](const auto& b) { return b.first == item; });
  if (at == _blasted.end()) return nullptr;
  DraggableItem* view = at->second.get();
  if (!keep) _blasted.erase(at);
  return view;
}

void BoardPlayback::ShowBlastReached(const TurnEvent& e) {
  DraggableItem* item = TakeBlasted(e.item, /*keep=*/true);
  // Must run before the loop below, which uses each handle unchecked. It also runs when the item
  // is missing, so finished parts do not pile up.
  std::erase_if(_blastParts, [](const engine::Handle<FuzeParts>& part) { return !part || !part->removing(); });
  if (!item) return;
  for (const auto& part : _blastParts)
    if (part->Reached(item)) break;
  // A fuze among the targets fires next, from where it lay: its firing takes it.
  if (item->gameObject().GetComponent<Fuze>()) return;
  // Called for its erasing only; the first lookup kept the entry in case the item was a fuze that
  // ShowFire still had to find.
  TakeBlasted(e.item);
  item->DestroyParticle();
  g_.gameObject().world().Destroy(&item->gameObject());
}

// Only the new piece needs an entry: the item keeps its id and its view.
void BoardPlayback::ShowSplit(const TurnEvent& e) {
  DraggableItemContainer* container = _pieceViews.Get(e.piece);
  DraggableItem* item = _itemViews.Get(e.item);
  if (!container || !item) return;
  DraggableItemContainer* single = container->SplitOff(item);
  single->modelId = e.other;
  _pieceViews.Set(e.other, single);
}

void BoardPlayback::ShowPieceLeft(const TurnEvent& e) {
  DraggableItemContainer* container = _pieceViews.Get(e.piece);
  _pieceViews.Forget(e.piece);
  if (!container) return;
  const auto listed = [container](const std::vector<engine::Handle<DraggableItemContainer>>& list) {
    return std::any_of(list.begin(), list.end(), [container](const auto& h) { return h == container; });
  };
  // Both lists are searched because a piece split off in this frame reaches the main list only
  // when PlayFrame ends.
  if (listed(g_._draggableItemContainers) || listed(g_._newDraggableItemContainers)) container->DestroyContainerEvent();
}

void BoardPlayback::ShowFed(const TurnEvent& e) {
  const auto& templates = g_.Templates().DraggableItemContainers;
  // The value is an index into the piece templates; one out of range creates nothing and registers
  // no ids.
  if (e.value < 0 || static_cast<std::size_t>(e.value) >= templates.size()) return;
  DraggableItemContainer& container = InstantiateContainer(
      g_.gameObject().world(), templates[static_cast<std::size_t>(e.value)], e.value, g_._currentLevel.get(),
      {static_cast<float>(e.column), static_cast<float>(e.row), 0}, {g_._tiles, g_._draggableItems});
  g_.Subscribe(&container, true);
  // Joins the main list at once, unlike split pieces, which wait for the end of the frame.
  g_._draggableItemContainers.emplace_back(&container);
  std::vector<int>& ids = container.DraggableItemsIds();
  // Colours are matched by position, up to the shorter list: colours 2 and 4 on a two-item piece
  // set ids[0] to 2 and ids[1] to 4.
  for (std::size_t k = 0; k < ids.size() && k < e.colours.size(); ++k) ids[k] = e.colours[k];
  container.modelId = e.piece;
  _pieceViews.Set(e.piece, &container);
  for (std::size_t k = 0; k < e.items.size() && k < container.DraggableItems().size(); ++k)
    _itemViews.Set(e.items[k], container.DraggableItems()[k].get());
}

void BoardPlayback::ShowLevelEnd(const TurnEvent& e) {
  // Set for every outcome before the panel is chosen; a LevelReopened event clears it again.
  g_._isLevelEnd = true;
  UIManager* ui = g_._uiManager.get();
  switch (static_cast<board_rules::Outcome>(e.value)) {
    case board_rules::Outcome::Won:
      if (ui) ui->ShowWin();
      // The won board clears itself as the level-end sound plays.
      engine::tween::DelayedCall(
          board_rules::turn_timing::kWonClearDelay,
          [board = engine::Handle<GridManager>(&g_)] {
            // The handle is resolved only when the delay ends, so a board destroyed in the
            // meantime is left alone.
            if (GridManager* g = board.get()) g->ExplodeAllItem();
          },
          &g_);
      return;
    case board_rules::Outcome::MovesOut:
      if (ui) ui->ShowMovesOut();
      return;
    case board_rules::Outcome::BoardFull:
      g_.LoseOnFullBoard(e.flag);
      return;
    case board_rules::Outcome::Playing:
      return;
  }
}

// Ends the pass: the tap flag is cleared before touch returns, so input does not resume with the
// old tap still marked.
void BoardPlayback::ShowTouchBack() {
  g_._isTap = false;
  g_.SetTouch(true);
  g_.ShowEntryRowsWarning();
}
