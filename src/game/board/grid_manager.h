#pragma once
// The board and every turn: level start and restart, the drag gesture, the
// settle pipeline, matching, fuze pieces, feeding, the tutorial's limits and
// the board effects. One class defined across several source files by concern
// (board/, turn/).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/touch/finger.h"
#include "engine/tween/tween_handle.h"
#include "game/board/board_arrays.h"
#include "game/board/board_feed.h"
#include "game/board/level_file.h"
#include "game/board/model_game.h"
#include "game/board/padding.h"
#include "game/board/wrapper_container_item.h"
#include "game/state/level_data.h"
#include "game/turn/turn_rules.h"

namespace engine {
class Button;
class Image;
class Text;
class TouchInput;
class FingerSelect;
}  // namespace engine
namespace zu::tarn::game {
class GameModel;
}
class DraggableItem;
class DraggableItemContainer;
class EntryBand;
class BoardPlayback;
class BoosterBar;
class Fuze;
class HapticManager;
class HomeScreenManager;
class SoundManager;
class Tile;
class TurnDriver;
class UIManager;

class GridManager : public engine::Component {
 public:
  GridManager();
  ~GridManager() override;

  // --- Scene settings -------------------------------------------------------
  engine::Handle<SoundManager> _soundManager;
  engine::Handle<UIManager> _uiManager;
  engine::Handle<HomeScreenManager> _homeScreenManager;
  engine::Handle<engine::TouchInput> _touchInput;
  engine::Handle<engine::FingerSelect> _fingerSelection;
  engine::Prefab _tilePrefab;
  std::vector<ContainerTemplate> _fuzePrefabs;  // entry 1 is the tutorial's fuze
  float _delayTime = board_rules::turn_timing::kFallStagger;
  // Buttons wired at start.
  engine::Handle<engine::Button> _restartButton_BoardFull, _restartButton_MoveCount, _hammerBoosterButton,
      _explodeBoosterButton, _nextLevelButton, _extraMoveCountButton, _explodeLastRows, _shuffleButton,
      _closeThunderBoosterPanel, Deneme;
  std::vector<engine::Handle<engine::Button>> _thunderSelectionButtons;
  // Tutorial backgrounds, hidden until a step shows them.
  engine::Handle<engine::GameObject> _firstTutorialBG, _secondTutorialBG, _thirdTutorialBG, _fourthTutorialBG;
  // The level-export button is shown only in level-maker mode.
  bool _levelMakerMode = false;
  // The level as read from its file at its start; where one that cannot be
  // built says why.
  LevelFile levelFile;
  // A level handed in by whoever made the scene (the level studio's), played
  // at every start and restart instead of the stored level's file.
  std::optional<zu::tarn::game::WrapperLevelData> _givenLevel;

  // --- Booster bar (boosters/): scene settings, in booster order (0 hammer,
  // 1 shuffle, 2 lightning) ---------------------------------------------------
  std::vector<engine::Handle<engine::GameObject>> _boosterButtonList, _boosterButtonLockList, _boosterTutorialPanelList;
  engine::Handle<engine::GameObject> _interactionBlockerPanel;
  std::vector<engine::Handle<engine::Image>> _availableImages;  // the price tags
  // The tag's sprites, affordable and not, per booster.
  std::vector<engine::Sprite> _availableButtonPriceList, _unavailableButtonPriceList;
  engine::Handle<engine::GameObject> _thunderHandGesture1, _thunderHandGesture2;

  // --- Boosters and play-on offers (boosters/) -----------------------------
  void CheckBoosterPanels();
  bool BuyBoosterController();
  bool ThunderBoosterController();
  bool CheckHammerBooster() const;
  void ControlPriceImages();
  void HammerBooster();
  void ExplodeBooster();
  void FindExplodeItems(int index);
  void ExplodeItem(int index);
  void ShuffleBooster();
  void ExplodeRows();
  void SetExtraMoveCount();
  // Which booster buttons can be pressed and why not, and the charge of a
  // bought use.
  BoosterBar& boosterBar() const { return *_boosterBar; }

  // --- Board (level start and restart) -------------------------------------
  int GetLevel() const;
  void RestartLevel();
  void CreateLevel();
  void GetBounds();
  void SetCameraPosition();
  void SetCameraSize();
  void CreateGrid();
  void GetLevelItem();
  void GetGoals();
  void GetMoveCount();
  void GetGoalColorId();
  Tile* GetTileValue(int posX, int posY) const;
  void SetTileValue(int posX, int posY, bool isDirty);
  const TileArrayRef& Tiles() const { return _tiles; }
  const ItemArrayRef& DraggableItems() const { return _draggableItems; }
  bool IsLevelEnd() const { return _isLevelEnd; }
  void SetIsLevelEnd(bool value) { _isLevelEnd = value; }
  // From the level's build until every container of the level has registered
  // its items: touch, the boosters and the play-on offers wait for the board
  // to be final.
  bool LevelBuilding() const { return _containersToSetUp > 0; }

  // --- Drag input -----------------------------------------------------------
  void FingerDown(const engine::Finger& finger);
  void FingerTap(const engine::Finger& finger);
  void FingerUp(const engine::Finger& finger);
  engine::Vec2 GetSnap(DraggableItemContainer* item) const;

  // --- Settle pipeline ------------------------------------------------------
  void MoveAndSeparate();
  void FindAndSeparate(float timer);
  void FindAndSeparate();
  void SortAndMoveDown();

  // --- Feeding and fullness -------------------------------------------------
  float CheckBoardFullness() const;
  void ControlBoardFullness();
  void ThrowFeederContainer(int tapWidth);
  void ControlEmptyBoard();
  void ControlUnderTenPercentage();
  void FeedTheBoard();
  DraggableItemContainer* CreateRandomContainer(int tapWidth);
  std::vector<int> CheckBoardHeights(int tapWidth);
  int GetWidthContainer(int width);
  int GetContainer(int widthCount);
  int GetRandomNumber();
  void GetTotalColorCountOnBoard(int itemCounter);

  // --- Tutorial guide --------------------------------------------------------
  // What the first level's tutorial points at now: the piece to slide and the
  // column its origin should reach, or the fuze piece to tap. Step 0 while
  // there is nothing to point at (no step, its banner not up yet, the board
  // settling).
  struct TutorialFocus {
    int step = 0;
    DraggableItemContainer* piece = nullptr;
    int toColumn = -1;  // -1: a tap
    bool held = false;  // a finger holds a piece
  };
  TutorialFocus TutorialPointer() const;

  // --- Board effects --------------------------------------------------------
  void CameraShake();
  void ExplodeAllItem();
  // The entry rows' band warns while an item stands in them at a turn's end.
  void ShowEntryRowsWarning();
  // Sends the coins a cleared item earned flying to the coin counter.
  void SendCoins(const DraggableItem& item, int coins, float delaySeconds = 0);
  EntryBand* entryBand() const;

  // --- Read access for the interface, scripted play and tests --------------
  zu::tarn::game::GameModel& gameModel() const { return *_gameModel; }
  const std::vector<engine::Handle<DraggableItemContainer>>& draggableItemContainers() const {
    return _draggableItemContainers;
  }
  int width() const { return _width; }
  int height() const { return _height; }
  bool touchEnabled() const;
  engine::GameObject* currentLevel() const { return _currentLevel.get(); }
  // The board's link to its model: the level's setup, the player's actions
  // asked of it, and its log played back.
  TurnDriver& turns() const { return *_turns; }
  // The templates the level is built and fed from.
  const WrapperContainerItem& Templates() const;

  // Fields of the turn, public like the scene's other settings so that the
  // interface and tests can read them.
  std::vector<int> _levelColorIdList;
  std::vector<int> _randomList;
  std::vector<int> NewColorIds;
  std::vector<int> _feederContainerIdList;
  int _moveAndSeperateCounter = 0;
  int _instantiateCounter = 0;
  int _feedCounter = 0;
  bool _isUnderTenPercentage = false;
  bool _isUnderPercentage = false;
  bool _isMatched = false;
  bool _isHammerUse = false;
  bool _isTap = false;

  // Numbers set on construction.
  const int _extraMoveCount = 10;
  const int _explodeRowsCount = 5;
  const int _thunderPrice = 250;
  const int _boosterPrice = 100;
  const int _playOnPrice = 150;
  const int _maxFeederContainerCount = board_rules::kRecentTemplates;
  const int _instantiateCount = board_rules::kInstantiateCount;
  const int _minimumMatchCount = board_rules::kMinimumMatchCount;
  const int _minumumCreateFuzeCount = board_rules::kMinimumFuzeMatchCount;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Tests and benchmarks reach the private steps of a turn through this.
  friend class GridManagerProbe;

  // Drag input.
  void SetDragContainerPosition();

  void SetTouch(bool enabled);
  void LoseOnFullBoard(bool locked);

  // Matching and the container handlers.
  void FindTileNeighbours();
  bool FindNeighbours(DraggableItem* draggableItem);
  void DestroyMatchList();
  void OnAddNewDraggableItemContainerHandler(DraggableItemContainer* obj);
  void OnDraggableItemContainerDestroyHandler(DraggableItemContainer* draggableContainer);
  void OnLevelContainerSetUp(DraggableItemContainer* container);
  void Subscribe(DraggableItemContainer* container, bool addNewToo);
  void Unsubscribe(DraggableItemContainer* container);

  // Fuze pieces.
  // Makes the fuze piece of template `templateIndex` that the model made at
  // `fuzePos`.
  DraggableItemContainer* CreateFuze(engine::Vec3 fuzePos, int templateIndex);
  void FindHorizontalFuzeTargets(int posX, int posY, Fuze* fuze);
  void FindVerticalFuzeTargets(int posX, int posY, Fuze* fuze);
  // One side's targets of a blast as the model took them, with the coins each
  // earned: the feedback, the coins' flights, and off the board.
  void DestroyFuzeTargets(const std::vector<DraggableItem*>& destroyList, const std::vector<int>& coins);

  // Feeding helper.
  std::vector<int> CheckBoardWidths(const std::vector<int>& heightList, const std::vector<int>& counterArray,
                                    int tapWidth);

  // Tutorial limits. The tutorial begins (its first step, its first
  // background) once no consent form can cover the board; until then no piece
  // can be taken.
  void OpenTutorialBG();
  void BeginTutorial();
  engine::Routine BeginTutorialWhenUncovered();
  void GetTutorialItems();
  int GetTutorialMin();
  int GetTutorialMax();
  void DisableColliders(int index);
  void ActivateAllColliders();
  // A finger came down during the tutorial on a piece the step does not let
  // be taken: the press is refused, and the piece shakes.
  void RefuseUntaughtPiece(const engine::Finger& finger);

  std::shared_ptr<zu::tarn::game::GameModel> _gameModel;
  std::shared_ptr<HapticManager> _hapticManager;
  int _width = 0;
  int _height = 0;
  const Padding _padding{0.3f, 0.4f, 0.3f, 0.4f};
  TileArrayRef _tiles;
  ItemArrayRef _draggableItems;
  engine::Handle<engine::GameObject> _currentLevel;
  engine::Handle<EntryBand> _entryBand;  // made with the level
  std::shared_ptr<const WrapperContainerItem> _wrapperContainerItem;
  std::vector<engine::Handle<DraggableItemContainer>> _draggableItemContainers;
  std::vector<engine::Handle<DraggableItemContainer>> _newDraggableItemContainers;
  bool _isLevelEnd = false;
  int _containersToSetUp = 0;  // the level's containers not yet on the board arrays

  // Drag input.
  engine::Handle<DraggableItem> _selectedDraggableItem;
  engine::Handle<DraggableItemContainer> _selectedDraggableItemContainer;
  engine::Handle<DraggableItemContainer> _selectableContainerCopy;
  int _containerMin = 0;
  int _containerMax = 0;
  bool HeldIsStuck() const;  // the held container's room has one column
  float offsetX = 0;
  bool _isSnapped = false;

  // Settle pipeline.
  float _delayTimer = 0;
  engine::TweenHandle _delayTween;

  // Matching: the board's items by colour, the group being grown and the
  // items to clear.
  std::vector<std::vector<engine::Handle<DraggableItem>>> _draggableMergeItems;
  std::vector<engine::Handle<DraggableItem>> _neighboursList;
  std::vector<engine::Handle<DraggableItem>> _matchList;

  // Tutorial.
  std::vector<engine::Handle<DraggableItemContainer>> _tutorialDraggableItemContainers;

  // Effects.
  engine::TweenHandle _shakeTween;

  // The board model and the board's view of it.
  friend class BoardPlayback;
  std::unique_ptr<TurnDriver> _turns;

  // --- Turn (turn/): the held container -------------------------------------
  // Input switched off while a finger holds a container drops that finger
  // without a release; this puts the container back on the board instead.
  void PutBackHeldContainer();
  int _holdingFingerId = -1;  // the finger that took the held container

  // --- Boosters (boosters/) -------------------------------------------------
  std::unique_ptr<BoosterBar> _boosterBar;
};
