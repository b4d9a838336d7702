#include "game/turn/tutorial_guide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/board/item_look.h"
#include "game/ui/pointing_hand.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr engine::Color kShade{0.02f, 0.03f, 0.06f, 0.7f};
constexpr Vec2 kHandSize{90, 130};  // reference pixels, before it is fitted to a cell

// The parts of `view` outside every rectangle of `lit`, as disjoint
// rectangles: the view is cut into bands at the lit rectangles' top and
// bottom edges, and each band into the runs between the lit spans.
std::vector<Rect> Outside(const Rect& view, const std::vector<Rect>& lit) {
  std::vector<float> ys{view.y, view.y + view.h};
  for (const Rect& r : lit)
    for (float y : {r.y, r.y + r.h})
      if (y > view.y && y < view.y + view.h) ys.push_back(y);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<Rect> out;
  for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
    const float y0 = ys[b], y1 = ys[b + 1], mid = (y0 + y1) / 2;
    std::vector<std::pair<float, float>> spans;
    for (const Rect& r : lit)
      if (mid > r.y && mid < r.y + r.h) spans.emplace_back(r.x, r.x + r.w);
    std::sort(spans.begin(), spans.end());
    float x = view.x;
    for (const auto& [a, e] : spans) {
      if (a > x) out.push_back({x, y0, a - x, y1 - y0});
      x = std::max(x, e);
    }
    if (x < view.x + view.w) out.push_back({x, y0, view.x + view.w - x, y1 - y0});
  }
  return out;
}

float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Places a top-left anchored element at screen pixels, on a layer that fills
// the screen at `scale` screen pixels per reference pixel.
void PlaceAt(engine::GameObject& o, Vec2 screenTopLeft, Vec2 screenSize, float scale) {
  auto* rect = o.GetComponent<engine::UIRect>();
  if (!rect) return;
  rect->anchoredPosition = {screenTopLeft.x / scale, screenTopLeft.y / scale};
  rect->sizeDelta = {screenSize.x / scale, screenSize.y / scale};
}

}  // namespace

void TutorialGuide::Build() {
  engine::GameObject* parent = layer.get();
  if (!parent || hand_) return;
  // The shades first, so that the hand is drawn over them.
  engine::GameObject& shades = parent->world().CreateObject("Shades", parent);
  shades.AddComponent<engine::UIRect>().StretchToParent();
  shadeRoot_ = &shades;
  // The hand points up: its fingertip is at the top of its place.
  engine::GameObject& hand =
      BuildHand(*parent, "TutorialHand", {.anchor = {0, 0}, .pivot = {0.5f, 0}, .size = kHandSize}, false);
  for (engine::GameObject* part : hand.children())
    if (part->name() == "Tap") ring_ = part;
  hand.SetActive(false);
  hand_ = &hand;
}

bool TutorialGuide::handShown() const {
  const engine::GameObject* h = hand_.get();
  return h && h->activeSelf();
}

void TutorialGuide::Update() {
  Build();
  const GridManager* board = _gridManager.get();
  const GridManager::TutorialFocus focus = board ? board->TutorialPointer() : GridManager::TutorialFocus{};
  const engine::Camera* camera = engine::Camera::main(gameObject().world());
  if (focus.step == 0 || !focus.piece || !camera) {
    Hide();
    return;
  }
  if (focus.step != shownStep_) clock_ = 0;  // every step's gesture starts from its beginning
  shownStep_ = focus.step;
  clock_ += services().time->unscaledDeltaTime;

  const Vec2 screen = camera->screenSize();
  const float scale = engine::ReferenceScale(screen);
  const Vec2 origin = camera->WorldToScreenPoint({0, 0, 0});
  const float cell = camera->WorldToScreenPoint({1, 0, 0}).x - origin.x;  // pixels per world unit
  if (scale <= 0 || cell <= 0) return;
  // A world rectangle (lower-left x, y, size) on the screen, in whole pixels.
  const auto onScreen = [&](float x, float y, float w, float h) {
    const Vec2 topLeft = camera->WorldToScreenPoint({x, y + h, 0});
    const float x0 = std::round(topLeft.x), y0 = std::round(topLeft.y);
    return Rect{x0, y0, std::round(topLeft.x + w * cell) - x0, std::round(topLeft.y + h * cell) - y0};
  };

  // The piece's squares, and the column its origin should reach over the
  // whole board's height (entry rows included).
  std::vector<Rect> lit;
  Vec2 pieceCentre{};
  int items = 0;
  for (const auto& handle : focus.piece->DraggableItems()) {
    const DraggableItem* item = handle.get();
    if (!item) continue;
    const engine::Vec3 c = item->gameObject().position() + board_look::kCellCentreOffset;
    lit.push_back(onScreen(c.x - 0.5f, c.y - 0.5f, 1, 1));
    pieceCentre = pieceCentre + Vec2{c.x, c.y};
    ++items;
  }
  if (items == 0) {
    Hide();
    return;
  }
  pieceCentre = {pieceCentre.x / static_cast<float>(items), pieceCentre.y / static_cast<float>(items)};
  const bool tap = focus.toColumn < 0;
  Vec2 target = pieceCentre;
  if (!tap) {
    const float width = static_cast<float>(std::max(1, focus.piece->Width));
    lit.push_back(onScreen(static_cast<float>(focus.toColumn), -1, width, static_cast<float>(board->height())));
    // The piece's centre, moved so that its origin stands on the column.
    const float originX = focus.held ? focus.piece->StartPosition.x : focus.piece->gameObject().position().x;
    target.x = pieceCentre.x + static_cast<float>(focus.toColumn) - originX;
  }
  Dim(lit, screen, scale);
  // While a finger holds the piece the hand steps aside.
  if (focus.held) {
    if (engine::GameObject* h = hand_.get()) h->SetActive(false);
    return;
  }
  const auto toScreen = [camera](Vec2 w) { return camera->WorldToScreenPoint({w.x, w.y, 0}); };
  PlaceHand(toScreen(pieceCentre), toScreen(target), tap, cell, scale);
}

void TutorialGuide::Dim(const std::vector<Rect>& lit, Vec2 screen, float scale) {
  engine::GameObject* parent = shadeRoot_.get();
  if (!parent) return;
  dimmed_ = Outside({0, 0, std::round(screen.x), std::round(screen.y)}, lit);
  while (shades_.size() < dimmed_.size()) {
    engine::GameObject& o = parent->world().CreateObject("Shade", parent);
    auto& rect = o.AddComponent<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    o.AddComponent<engine::Image>().color = kShade;  // no sprite: a plain rectangle
    shades_.emplace_back(&o);
  }
  for (std::size_t i = 0; i < shades_.size(); ++i) {
    engine::GameObject* o = shades_[i].get();
    if (!o) continue;
    const bool used = i < dimmed_.size();
    if (o->activeSelf() != used) o->SetActive(used);
    if (used) PlaceAt(*o, {dimmed_[i].x, dimmed_[i].y}, {dimmed_[i].w, dimmed_[i].h}, scale);
  }
}

void TutorialGuide::PlaceHand(Vec2 from, Vec2 to, bool tap, float cell, float scale) {
  engine::GameObject* hand = hand_.get();
  engine::GameObject* ring = ring_.get();
  if (!hand) return;
  if (!hand->activeSelf()) hand->SetActive(true);
  Vec2 at = from;
  float press = 0;  // 0 lifted .. 1 pressed on the board
  float alpha = 1;
  if (tap) {
    const float t = static_cast<float>(std::fmod(clock_, static_cast<double>(kTapSeconds))) / kTapSeconds;
    press = std::sin(std::numbers::pi_v<float> * t);
    press *= press;
  } else {
    // Appear and press on the piece, slide to the column, hold, lift and fade.
    const float t = static_cast<float>(std::fmod(clock_, static_cast<double>(kSlideSeconds)));
    press = Smooth(t / 0.25f) * (1 - Smooth((t - 1.45f) / 0.2f));
    const float slide = Smooth((t - 0.3f) / 0.9f);
    at = {from.x + (to.x - from.x) * slide, from.y + (to.y - from.y) * slide};
    alpha = Smooth(t / 0.15f) * (1 - Smooth((t - 1.65f) / 0.3f));
  }
  // A cell and a bit tall; a lifted hand stands a little lower and right.
  const float size = 1.15f * cell / (kHandSize.y * scale);
  hand->SetLocalScale({size, size, 1});
  const Vec2 lift{0.15f * cell * (1 - press), 0.2f * cell * (1 - press)};
  if (auto* rect = hand->GetComponent<engine::UIRect>())
    rect->anchoredPosition = {(at.x + lift.x) / scale, (at.y + lift.y) / scale};
  for (engine::GameObject* part : hand->children())
    if (auto* image = part->GetComponent<engine::Image>()) image->color.a = part == ring ? alpha * press : alpha;
  if (ring) {
    const float ringScale = 0.6f + 0.6f * press;
    ring->SetLocalScale({ringScale, ringScale, 1});
  }
}

void TutorialGuide::Hide() {
  shownStep_ = 0;
  clock_ = 0;
  dimmed_.clear();
  for (const auto& handle : shades_)
    if (engine::GameObject* o = handle.get(); o && o->activeSelf()) o->SetActive(false);
  if (engine::GameObject* h = hand_.get(); h && h->activeSelf()) h->SetActive(false);
}
