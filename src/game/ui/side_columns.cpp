/*
 * Works out where two side columns go on a landscape window and moves the registered elements
 * there, or back to their portrait places. Add records an element's portrait position and scale
 * once, and every placement is computed from that record, so repeated fits do not build up. Fit
 * stores the screen, the banner height and the resulting placement, which Add and SetBannerBand
 * reuse for what is registered between fits.
 */
#include "game/ui/side_columns.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/services/ads_sdk.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_keep_out.h"

namespace {

constexpr float kEdgeMargin = 40;  // between a column and the screen's edge or the board's room
// The board's room is wanted this wide for each pixel of its height: wide
// enough that the squarest shipped level is bounded by the height.
constexpr float kBoardRoomShare = 0.85f;

float BannerHeight(const engine::Services& services) {
  return services.ads ? static_cast<float>(services.ads->AnchoredAdaptiveBannerSize().height) : 0.f;
}

}  // namespace

// With a width of 2400, a height of 1080 and no banner, all in reference pixels, the board's room
// is 918 and each side 741. The scale (741 - 80) / 1020 = 0.65 is raised to 0.7, so half a column
// is 357. Beside the board would be 856, against the edge 803; the smaller wins and the board is
// left 892.
ColumnPlacement LandscapeColumns(engine::Vec2 screen, float bannerHeight) {
  const float unit = engine::ReferenceScale(screen);
  // Written as a negation so that a NaN scale is turned away along with zero, before the divisions
  // below.
  if (!(unit > 0)) return {};
  const float width = screen.x / unit, height = screen.y / unit, banner = bannerHeight / unit;
  const float boardRoom = std::max(0.f, height - banner) * kBoardRoomShare;
  const float side = (width - boardRoom) / 2;
  const float scale = std::clamp((side - 2 * kEdgeMargin) / kColumnWidth, kLeastColumnScale, 1.f);
  const float half = kColumnWidth * scale / 2;
  // Beside the board's room, or against the screen's edge when the sides are
  // too narrow for that; the board's room then narrows instead.
  const float besideTheBoard = boardRoom / 2 + kEdgeMargin + half;
  const float againstTheEdge = width / 2 - kEdgeMargin - half;
  return {scale, std::min(besideTheBoard, againstTheEdge)};
}

// The element must still stand in its portrait layout, as its present position and scale become
// the record. One without a UIRect is left out.
void SideColumns::Add(engine::GameObject& element, Side side) {
  const engine::UIRect* rect = element.GetComponent<engine::UIRect>();
  if (!rect) return;
  entries_.push_back({&element, side, rect->anchoredPosition, element.localScale()});
  Place(entries_.back());
}

void SideColumns::Fit(engine::Vec2 screen) {
  screen_ = screen;
  landscape_ = IsLandscape(screen);
  banner_ = BannerHeight(services());
  placement_ = LandscapeColumns(screen, banner_);
  for (const Entry& entry : entries_) Place(entry);
  SizeBand();
}

void SideColumns::SetBannerBand(engine::GameObject& band) {
  band_ = &band;
  SizeBand();
}

void SideColumns::SizeBand() const {
  engine::GameObject* band = band_.get();
  engine::UIRect* rect = band ? band->GetComponent<engine::UIRect>() : nullptr;
  if (!rect) return;
  const float unit = engine::ReferenceScale(screen_);
  rect->sizeDelta = {0, unit > 0 ? banner_ / unit : 0};
}

void SideColumns::Place(const Entry& entry) const {
  engine::GameObject* o = entry.element.get();
  if (!o) return;
  engine::UIRect* rect = o->GetComponent<engine::UIRect>();
  if (!rect) return;
  if (!landscape_) {
    rect->anchoredPosition = entry.portraitPosition;
    o->SetLocalScale(entry.portraitScale);
    return;
  }
  const float s = placement_.scale;
  const float centre = entry.side == Side::Left ? -placement_.offset : placement_.offset;
  // Positions shrink about the column's centre along with the element, which keeps the gaps in
  // proportion: x = 100 at scale 0.7 and offset 803 lands at 873.
  rect->anchoredPosition = {centre + entry.portraitPosition.x * s, entry.portraitPosition.y * s};
  o->SetLocalScale({entry.portraitScale.x * s, entry.portraitScale.y * s, entry.portraitScale.z});
}

engine::GameObject& AddBannerBand(engine::GameObject& canvas, SideColumns& columns) {
  engine::GameObject& band = canvas.world().CreateObject("BannerBand", &canvas);
  auto& rect = band.AddComponent<engine::UIRect>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
  band.AddComponent<BoardKeepOut>();
  columns.SetBannerBand(band);
  return band;
}
