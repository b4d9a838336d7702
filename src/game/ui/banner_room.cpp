#include "game/ui/banner_room.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

void BannerRoom::Update() {
  if (engine::Runtime::Current().input().screenSize() != fittedScreen_) Fit();
}

void BannerRoom::Fit() {
  engine::Runtime& runtime = engine::Runtime::Current();
  const engine::Vec2 screen = runtime.input().screenSize();
  engine::UIRect* rect = gameObject().GetComponent<engine::UIRect>();
  if (!rect) return;
  fittedScreen_ = screen;
  const float scale = engine::ReferenceScale(screen);
  const float band = scale > 0 ? static_cast<float>(runtime.ads().AnchoredAdaptiveBannerSize().height) / scale : 0;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 0};  // the top stays where it is; the bottom rises
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, -band};
}
