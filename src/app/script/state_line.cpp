/*
 * Collects the running game's state into one JSON object. GameState looks up the screens in the
 * world and takes the UI manager from the board, then hands them to small builders for the home
 * screen, the settings, the cells, the containers and the ads. A missing screen or manager gives a
 * zero, false or empty value under the same key, so the shape of the output stays put. The board
 * is described from two sides, the item array and the containers' own items, and DirtyMismatch and
 * Overlaps count where that bookkeeping is out of step.
 */
#include "app/script/state_line.h"

#include <cmath>
#include <map>
#include <utility>

#include "app/script/feedback_log.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "engine/services/sdk_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/google_mobile_ads_consent_controller.h"
#include "game/ads/tarn_google_ads_controller.h"
#include "game/ads/tarn_privacy_btn.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/tile.h"
#include "game/state/game_model.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/pause_veil.h"
#include "game/ui/toggle_settings.h"
#include "game/ui/ui_manager.h"

namespace blockfuze::app::script {
namespace {

using engine::Json;

// Needs the whole chain of parents to be active, not just the object itself; a handle whose object
// is gone counts as hidden.
bool Shown(const engine::Handle<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

// For a component the question goes to the object it sits on, so the component's own state plays
// no part.
template <class T>
bool Shown(const engine::Handle<T>& component) {
  const T* c = component.get();
  return c && c->gameObject().activeInHierarchy();
}

Json Home(const HomeScreenManager* home) {
  Json road = Json::MakeArray();
  // Without a home screen the keys stay the same, with zeros and an empty road, so a reader needs
  // no special case.
  if (!home) return Json::MakeObject({{"fill", 0}, {"playScale", 0}, {"road", road}});
  // A slot that is hidden (the previous level on level 1) shows nothing.
  for (const auto& text : home->LevelTexts)
    road.PushBack(Shown(text) && !text->text.empty() ? Json(text->text) : Json(nullptr));
  const engine::Image* fill = home->FillStickImage.get();
  const engine::Button* play = home->PlayButton.get();
  return Json::MakeObject({{"fill", JsonNumber(fill ? fill->fillAmount : 0)},
                           {"playScale", JsonNumber(play ? play->gameObject().localScale().x : 0)},
                           {"road", std::move(road)}});
}

// Reports both the stored preferences and the live mute flags, so a setting that is saved but not
// applied shows up as a difference between them.
Json Settings(engine::Runtime& runtime, const ToggleSettings* settings) {
  const engine::Preferences& prefs = runtime.prefs();
  Json json;
  for (const char* key :
       {ToggleSettings::kSoundKey, ToggleSettings::kMusicKey, ToggleSettings::kHapticKey, ToggleSettings::kJoystickKey})
    json[key] = prefs.GetInt(key);
  const engine::AudioSource* sound = settings ? settings->soundSource.get() : nullptr;
  const engine::AudioSource* music = settings ? settings->musicSource.get() : nullptr;
  json["soundMuted"] = sound && sound->mute();
  json["musicMuted"] = music && music->mute();
  json["hapticsOn"] = runtime.haptics().enabled();
  json["vibrationRow"] = settings && Shown(settings->_hapticObj);
  const engine::Handle<zu::tarn::plugins::googleads::TarnPrivacyBtn> privacy =
      runtime.world().FindFirstObjectOfType<zu::tarn::plugins::googleads::TarnPrivacyBtn>(true);
  json["privacyButton"] = Shown(privacy);
  return json;
}

// The outer array runs over columns and the inner one over rows, so cells[2][5] is column 2, row
// 5. An empty cell is null, and without an item array every cell is null but the grid keeps its
// full size.
Json Cells(const GridManager& board) {
  Json cells = Json::MakeArray();
  const ItemArray* items = board.DraggableItems().get();
  for (int c = 0; c < board.width(); ++c) {
    Json column = Json::MakeArray();
    for (int r = 0; r < board.height(); ++r) {
      const DraggableItem* item = items ? items->Get(c, r).get() : nullptr;
      column.PushBack(item ? Json(item->ID) : Json(nullptr));
    }
    cells.PushBack(std::move(column));
  }
  return cells;
}

// Reads positions from the objects themselves, not from the item array, so this list is a separate
// witness to what Cells reports. Containers and items whose object is gone are skipped.
Json Containers(const GridManager& board) {
  Json list = Json::MakeArray();
  for (const auto& handle : board.draggableItemContainers()) {
    const DraggableItemContainer* container = handle.get();
    if (!container) continue;
    const engine::Vec3 p = container->gameObject().position();
    Json items = Json::MakeArray();
    for (const auto& itemHandle : container->DraggableItems()) {
      const DraggableItem* item = itemHandle.get();
      if (!item) continue;
      const engine::Vec3 at = item->gameObject().position();
      // Each item is column, row and colour id, with the world position rounded to the nearest
      // whole cell: an item at (2.6, 4.1) is listed at 3, 4. The container's own x and y are not
      // rounded to a cell here.
      items.PushBack(Json::MakeArray({std::lround(at.x), std::lround(at.y), item->ID}));
    }
    list.PushBack(Json::MakeObject({{"prefab", container->PrefabID()},
                                    {"x", JsonNumber(p.x)},
                                    {"y", JsonNumber(p.y)},
                                    {"fuze", container->IsFuze()},
                                    {"items", std::move(items)}}));
  }
  return list;
}

// What the ads controller and the services behind it stand at. A game scene
// without a controller reads as one that never started.
Json Ads(engine::Runtime& runtime) {
  namespace ads = zu::tarn::plugins::googleads;
  const auto* controller = runtime.world().FindFirstObjectOfType<ads::TarnGoogleAdsController>();
  const ads::TarnInitializeStatus init =
      controller ? controller->InitializeResult() : ads::TarnInitializeStatus::NotInitialized;
  // Consent and the two readiness flags come from static calls, so they are filled in even when no
  // controller was found.
  return Json::MakeObject(
      {{"init", ads::TarnInitializeStatusName(init)},
       {"consent", ads::TarnConsentStatusName(ads::GoogleMobileAdsConsentController::InitializeResult())},
       {"banner", runtime.simulatedAds().bannerShown()},
       {"interstitialLoaded", ads::TarnGoogleAdsController::IsInterstitialAdReady(runtime.world())},
       {"rewardedLoaded", ads::TarnGoogleAdsController::IsRewardedAdReady(runtime.world())},
       {"showing", engine::SdkScreenName(runtime.sdkScreen())}});
}

}  // namespace

int DirtyMismatch(const GridManager& board) {
  const ItemArray* items = board.DraggableItems().get();
  const TileArray* tiles = board.Tiles().get();
  int mismatches = 0;
  for (int c = 0; c < board.width(); ++c)
    for (int r = 0; r < board.height(); ++r) {
      const Tile* tile = tiles ? tiles->Get(c, r).get() : nullptr;
      // A missing tile counts as clean and a missing item as an empty cell. A dirty tile without
      // an item and a clean tile under an item each add one; when both sides agree, even by both
      // being missing, nothing is added.
      if ((tile && tile->IsDirty) != static_cast<bool>(items && items->Get(c, r))) ++mismatches;
    }
  return mismatches;
}

// Works from the rounded positions of the items, because the item array has room for just one item
// per cell and so cannot show two on the same one.
int Overlaps(const GridManager& board) {
  std::map<std::pair<long, long>, int> standing;
  int overlaps = 0;
  for (const auto& handle : board.draggableItemContainers())
    if (const DraggableItemContainer* container = handle.get())
      for (const auto& itemHandle : container->DraggableItems())
        if (const DraggableItem* item = itemHandle.get()) {
          const engine::Vec3 at = item->gameObject().position();
          // The first item on a cell is free and each later one adds one: three items on cell (1,
          // 2) bring its count to 1, 2 and 3 and give two overlaps.
          if (++standing[{std::lround(at.x), std::lround(at.y)}] > 1) ++overlaps;
        }
  return overlaps;
}

Json GameState(engine::Runtime& runtime, const GridManager& board) {
  const engine::World& world = runtime.world();
  const auto* home = world.FindFirstObjectOfType<HomeScreenManager>();
  const auto* settings = world.FindFirstObjectOfType<ToggleSettings>();
  const auto* veil = world.FindFirstObjectOfType<PauseVeil>();
  const zu::tarn::game::GameModel& model = board.gameModel();
  const UIManager* ui = board._uiManager.get();
  Json state;
  state["level"] = model.Level();
  state["levelPlayed"] = board.GetLevel();
  state["tutorial"] = model.Tutorial();
  state["coins"] = model.TotalMoney();
  // The counters are kept by the UI manager, not the model, so without one the moves read 0 and
  // the goals are an empty list.
  state["moves"] = ui ? ui->MoveCounter() : 0;
  state["goals"] = ui ? Json::ListOf(ui->goalCounters()) : Json::MakeArray();
  state["isLevelEnd"] = board.IsLevelEnd();
  state["touch"] = board.touchEnabled();
  state["width"] = board.width();
  state["height"] = board.height();
  state["cells"] = Cells(board);
  state["dirtyMismatch"] = DirtyMismatch(board);
  state["overlaps"] = Overlaps(board);
  state["containers"] = Containers(board);
  state["panels"] = Json::MakeObject({{"success", ui && Shown(ui->_successPanel)},
                                      {"moveFail", ui && Shown(ui->_moveCountFailPanel)},
                                      {"boardFull", ui && Shown(ui->_boardFullFailPanel)},
                                      {"thunder", ui && Shown(ui->ThunderPanel)},
                                      {"home", home && Shown(home->HomeScreenPanel)},
                                      {"settings", settings && Shown(settings->SettingsPanel)},
                                      {"paused", veil && veil->shown()}});
  state["timeScale"] = JsonNumber(runtime.time().timeScale);
  state["scene"] = runtime.scenes().activeScene();
  state["home"] = Home(home);
  state["settings"] = Settings(runtime, settings);
  state["ads"] = Ads(runtime);
  return state;
}

}  // namespace blockfuze::app::script
