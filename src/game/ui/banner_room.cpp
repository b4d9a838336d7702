/*
 * Builds a stretched element whose BannerRoom shortens it from the bottom by the banner's height.
 */
#include "game/ui/banner_room.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/ads_sdk.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

void BannerRoom::Fit(engine::Vec2 screen) {
  engine::UIRect* rect = gameObject().GetComponent<engine::UIRect>();
  if (!rect) return;
  const float scale = engine::ReferenceScale(screen);
  const int banner = services().ads->AnchoredAdaptiveBannerSize().height;
  // The anchors span the parent, so a negative height is taken off the parent's: a 100 pixel
  // banner at scale 2 gives -50. A scale of 0 leaves the full height instead of dividing by zero.
  rect->sizeDelta = {0, scale > 0 ? -static_cast<float>(banner) / scale : 0};
}

engine::GameObject& AddBannerRoom(engine::GameObject& parent) {
  engine::GameObject& room = parent.world().CreateObject("AboveBanner", &parent);
  auto& rect = room.AddComponent<engine::UIRect>();
  // Fit relies on these stretched anchors; with anchors at one point its sizeDelta would be the
  // size itself, zero wide.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0};  // the top stays where it is; the bottom rises
  rect.anchoredPosition = {0, 0};
  room.AddComponent<BannerRoom>();
  return room;
}
