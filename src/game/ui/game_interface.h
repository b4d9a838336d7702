#pragma once
// The interface of the game scene: one Canvas (portrait 1080 x 1920
// reference) with the HUD (level, moves, coins, five goal slots), the three
// outcome panels with their buttons, the booster bar with its tutorials, the
// lightning's colour choice, the four tutorial backgrounds, the level-error
// text and the level-export button; and
// the sound objects (effects source, goal source, looping music, the
// SoundManager). Every object is named after the field it goes into, so a
// script or a test can find it by that name.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/state/level_data.h"
#include "game/ui/give_way.h"
#include "game/ui/home_screen_interface.h"
#include "game/ui/settings_interface.h"

class CoinFlights;
class GridManager;
class SoundManager;
class SuccessReward;
class ToggleSettings;
class UIManager;

struct GameInterfaceSettings {
  bool levelMaker = false;  // shows the level-export button
};

struct GameInterface {
  engine::Handle<engine::GameObject> canvas;

  // HUD.
  engine::Handle<engine::Text> LevelText, MoveCounterText, TotalCoinText;
  std::vector<engine::Handle<engine::Image>> GoalImages;  // per colour id
  std::vector<engine::Handle<engine::Text>> GoalTexts;
  std::vector<engine::Handle<engine::GameObject>> _checkGoalsImageList;

  // Outcome panels (hidden) and their buttons.
  engine::Handle<engine::GameObject> _successPanel, _moveCountFailPanel, _boardFullFailPanel;
  engine::Handle<engine::Button> _nextLevelButton, _restartButton_MoveCount, _extraMoveCountButton,
      _restartButton_BoardFull, _explodeLastRows;
  // Texts written by the game: the board-full panel says whether the top row
  // filled or no piece can move; offers and price tags show the board's prices.
  engine::Handle<engine::Text> _boardFullTitleText, _boardFullMessageText, _extraMoveCountLabel, _explodeLastRowsLabel;
  std::vector<engine::Handle<engine::Text>> _boosterPriceTexts;  // hammer, shuffle, lightning
  // The coins flying to the HUD's coin, and the success panel's reward.
  engine::Handle<engine::UIRect> _coinIcon;
  engine::Handle<CoinFlights> _coinFlights;
  engine::Handle<SuccessReward> _successReward;

  // The lightning's colour choice (hidden; the colour buttons too).
  engine::Handle<engine::GameObject> ThunderPanel, ThunderPanelBg;
  std::vector<engine::Handle<engine::Button>> _thunderSelectionButtons;  // per colour id
  engine::Handle<engine::Button> _closeThunderBoosterPanel;

  // Under the rest of the interface, over the board: where the first level's
  // tutorial dims the board and shows its hand (TutorialGuide).
  engine::Handle<engine::GameObject> tutorialGuideLayer;

  // Tutorial backgrounds (hidden, they let touches through to the board).
  engine::Handle<engine::GameObject> _firstTutorialBG, _secondTutorialBG, _thirdTutorialBG, _fourthTutorialBG;

  // The booster bar under the board, in booster order (hammer, shuffle,
  // lightning): each booster's button object, its lock overlay, its price tag
  // and its first-use tutorial panel (hidden), the blocker shown with a
  // tutorial, and the lightning tutorial's two hands.
  engine::Handle<engine::Button> _hammerBoosterButton, _shuffleButton, _explodeBoosterButton;
  std::vector<engine::Handle<engine::GameObject>> _boosterButtonList, _boosterButtonLockList, _boosterTutorialPanelList;
  engine::Handle<engine::GameObject> _interactionBlockerPanel;
  std::vector<engine::Handle<engine::Image>> _availableImages;
  std::vector<engine::Sprite> _availableButtonPriceList, _unavailableButtonPriceList;
  engine::Handle<engine::GameObject> _thunderHandGesture1, _thunderHandGesture2;
  // The lightning's banner, which makes way for its colour choice.
  engine::Handle<GiveWay> _lightningBannerGiveWay;

  engine::Handle<engine::Text> _levelErrorText;  // empty until a level cannot be built
  engine::Handle<engine::Button> Deneme;         // shown in level-maker mode only
  bool levelMaker = false;

  // The game screen's settings button (opens the settings panel).
  engine::Handle<engine::Button> SettingsButton;

  // The screens over the game: the home screen, then the settings panel on top.
  HomeScreenInterface home;
  SettingsInterface settings;

  // Sound.
  engine::Handle<SoundManager> soundManager;
  engine::Handle<engine::AudioSource> effectsSource, goalSource, musicSource;
};

inline constexpr int kGoalSlotCount = zu::tarn::game::kGoalColorCount;

GameInterface BuildGameInterface(engine::World& world, const GameInterfaceSettings& settings = {});

// Puts the interface into the scene fields of the referee and the board.
void AssignInterface(const GameInterface& ui, UIManager& uiManager);
void AssignInterface(const GameInterface& ui, GridManager& gridManager);
void AssignInterface(const GameInterface& ui, ToggleSettings& settings);
