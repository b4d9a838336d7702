/*
 * Assembles the game scene in one pass: the objects made here start inactive, receive their
 * components, are wired to each other by pointer, and are then switched on in a fixed order. Both
 * public entry points run the same builder and differ in whether a level is handed in, which sets
 * the grid's level and whether the home screen opens. At run time, finger events go from the touch
 * component to the grid's handlers.
 */
#include "game/game_scene.h"

#include "engine/camera/camera.h"
#include "engine/touch/finger_select.h"
#include "engine/touch/touch_input.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/board/board_refit.h"
#include "game/board/grid_manager.h"
#include "game/board/tile_prefab.h"
#include "game/turn/fuze_prefab.h"
#include "game/turn/tutorial_guide.h"
#include "game/ui/game_interface.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/interface_parts.h"
#include "game/ui/pause_veil.h"
#include "game/ui/toggle_settings.h"
#include "game/ui/ui_manager.h"

namespace zu::tarn::game {
namespace {

// Objects are made inactive and switched on at the end, in the order a scene
// load wakes them, so every setting is in place before Awake runs.
engine::GameObject& Inactive(engine::World& world, const char* name) {
  // Switched off before the caller can add a component, so AddComponent in Build works on an
  // inactive object.
  engine::GameObject& o = world.CreateObject(name);
  o.SetActive(false);
  return o;
}

void Build(engine::World& world, const GameSceneSettings& settings, const WrapperLevelData* givenLevel) {
  engine::GameObject& cameraObject = Inactive(world, "Main Camera");
  cameraObject.SetPosition({0, 0, -1});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.background = interface_parts::kBackground;

  engine::GameObject& touchObject = Inactive(world, "TouchInput");
  auto& touch = touchObject.AddComponent<engine::TouchInput>();
  auto& select = touchObject.AddComponent<engine::FingerSelect>();
  select.Bind(&touch);

  // Built ahead of the managers, because the AssignInterface calls below hand its parts to them.
  const GameInterface ui = BuildGameInterface(world, GameInterfaceSettings{.levelMaker = settings.levelMakerMode});

  // No ad unit of our own is configured yet: the service's sample units serve.
  engine::GameObject& adsObject = Inactive(world, "GoogleAdsController");
  adsObject.AddComponent<zu::tarn::plugins::googleads::TarnGoogleAdsController>()._useTestAds = true;

  engine::GameObject& uiObject = Inactive(world, "UIManager");
  auto& uiManager = uiObject.AddComponent<UIManager>();

  engine::GameObject& gridObject = Inactive(world, "GridManager");
  auto& grid = gridObject.AddComponent<GridManager>();
  // Shares the grid's object, so activating gridObject switches on both components.
  gridObject.AddComponent<BoardRefit>()._gridManager = &grid;
  engine::GameObject& guideObject = Inactive(world, "TutorialGuide");
  auto& guide = guideObject.AddComponent<TutorialGuide>();
  guide._gridManager = &grid;
  guide.layer = ui.tutorialGuideLayer;

  engine::GameObject& homeObject = Inactive(world, "HomeScreenManager");
  auto& home = homeObject.AddComponent<HomeScreenManager>();
  AssignInterface(ui.home, home);
  home._gridManager = &grid;
  // BuildGameScene passes nullptr, giving true; BuildGameSceneOn passes a level, giving false.
  home._openAtStart = givenLevel == nullptr;

  engine::GameObject& settingsObject = Inactive(world, "ToggleSettings");
  auto& settingsPanel = settingsObject.AddComponent<ToggleSettings>();
  AssignInterface(ui, settingsPanel);
  settingsPanel._gridManager = &grid;
  settingsPanel._homeScreenManager = &home;
  // Reads SettingsPanel from the component, so it stays after the interface has been assigned to
  // it. Without a live canvas no veil is built.
  if (engine::GameObject* canvas = ui.canvas.get()) BuildPauseVeil(*canvas).settingsPanel = settingsPanel.SettingsPanel;

  // Wired here rather than where it was created, because it needs the home screen manager made in
  // between.
  AssignInterface(ui, uiManager);
  uiManager._touchInput = &touch;
  uiManager._homeScreenManager = &home;

  AssignInterface(ui, grid);
  grid._uiManager = &uiManager;
  grid._homeScreenManager = &home;
  grid._touchInput = &touch;
  grid._fingerSelection = &select;
  grid._tilePrefab = MakeTilePrefab();
  grid._fuzePrefabs = DefaultFuzePrefabs();
  grid._delayTime = 0.01f;
  if (givenLevel) grid._givenLevel = *givenLevel;

  // Subscribed while both objects are still inactive, so the grid is listening before touch is
  // switched on.
  touch.onFingerDown.Add(&grid, &GridManager::FingerDown);
  touch.onFingerTap.Add(&grid, &GridManager::FingerTap);
  touch.onFingerUp.Add(&grid, &GridManager::FingerUp);

  // Wake order of the scene: the board is created and starts before the
  // referee, which starts before the home screen and the settings panel.
  cameraObject.SetActive(true);
  adsObject.SetActive(true);
  touchObject.SetActive(true);
  gridObject.SetActive(true);
  guideObject.SetActive(true);
  // Activation order counts here, not creation order: uiObject was made before gridObject but is
  // switched on after it.
  uiObject.SetActive(true);
  homeObject.SetActive(true);
  settingsObject.SetActive(true);
}

}  // namespace

void BuildGameScene(engine::World& world, const GameSceneSettings& settings) { Build(world, settings, nullptr); }

// Empty settings leave levelMakerMode false, so this scene has no level-export button.
void BuildGameSceneOn(engine::World& world, const WrapperLevelData& level) { Build(world, {}, &level); }

}  // namespace zu::tarn::game
