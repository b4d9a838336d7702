#include "game/ui/home_screen_interface.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/panel.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/banner_room.h"
#include "game/ui/home_screen_manager.h"
#include "game/ui/interface_parts.h"
#include "game/ui/screen_fit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vec2;
using namespace interface_parts;

constexpr Color kHomeGround = Color::Hex(0x222a48);
constexpr Color kDoneColor = kGoColor;
constexpr Color kCurrentColor = Color::Hex(0xffc83a);
constexpr Color kAheadColor = Color::Hex(0x3a4468);
constexpr Color kTrackColor = Color::Hex(0x11152a);

// The road winds upwards: slot 0 (the previous level) at the bottom. Centres
// in reference pixels from the top of the road's reference-sized box.
constexpr float kRoadBottom = 1290;
constexpr float kRoadStep = 215;
constexpr std::array<float, kHomeRoadSlots> kRoadX = {0, -190, 0, 190, 0};
constexpr float kSlotSize = 150, kCurrentSlotSize = 210;
constexpr float kRingMargin = 50;  // the current slot's ring, beyond its circle
// The road's dots: their size, the distance between two, and what they keep
// from a slot's edge.
constexpr float kDotSize = 22, kDotPitch = 32, kDotMargin = 10;

// The title's top and height, from the top of the screen; "Level N"'s bottom
// and height, from the bottom of the room above the banner.
constexpr float kTitleTop = 190, kTitleHeight = 150;
constexpr float kLevelTextLift = 390, kLevelTextHeight = 110;
// What the road keeps from the title and from "Level N".
constexpr float kRoadMargin = 20;

Vec2 SlotCentre(int slot) {
  return {kRoadX[static_cast<std::size_t>(slot)], kRoadBottom - kRoadStep * static_cast<float>(slot)};
}

// Centres the road between the title and "Level N", shrunk where a short
// screen (a landscape window) leaves less room than it needs.
class RoadFit : public ScreenFit {
 protected:
  void Fit(engine::Vec2 screen) override {
    // The band of the box the slots span: the last slot's top to slot 0's bottom.
    constexpr float kRoadTop = kRoadBottom - kRoadStep * (kHomeRoadSlots - 1) - kSlotSize / 2;
    constexpr float kRoadEnd = kRoadBottom + kSlotSize / 2;
    constexpr float kRoomTop = kTitleTop + kTitleHeight + kRoadMargin;
    constexpr float kRoomBottom = kLevelTextLift + kLevelTextHeight + kRoadMargin;
    const float unit = engine::ReferenceScale(screen);
    const GameObject* room = gameObject().parent();
    auto* rect = gameObject().GetComponent<engine::UIRect>();
    if (!room || !rect || unit <= 0) return;
    const auto* roomRect = room->GetComponent<engine::UIRect>();
    if (!roomRect) return;
    const float roomHeight = roomRect->ScreenRect(screen).h / unit;
    const float band = kRoadEnd - kRoadTop;
    const float free = roomHeight - kRoomBottom - kRoomTop;
    const float scale = std::clamp(free / band, 0.5f, 1.f);
    // The box is centred in the room and scaled about its middle; the band's
    // middle goes to the middle of the free room.
    const float boxMiddle = engine::kReferenceResolution.y / 2;
    const float bandMiddle = (kRoadTop + kRoadEnd) / 2;
    const float wanted = kRoomTop + free / 2;
    gameObject().SetLocalScale({scale, scale, 1});
    rect->anchoredPosition = {0, wanted + (boxMiddle - bandMiddle) * scale - roomHeight / 2};
  }
};

// Slot 0 is the level just played, slot 1 the one to play, the rest ahead.
constexpr int kCurrentSlot = 1;
float SlotSize(int slot) { return slot == kCurrentSlot ? kCurrentSlotSize : kSlotSize; }

// How far a slot's drawing reaches from its centre, the current one's ring included.
float SlotReach(int slot) { return (SlotSize(slot) + (slot == kCurrentSlot ? kRingMargin : 0)) / 2; }

// Dots from slot `from` towards the next slot, children of `parent`: as many
// as fit in the gap between the two slots' edges at the same pitch all along
// the road (fewer beside the current level's ring), centred in it, so none
// sits on a circle or under the ring.
void RoadDots(GameObject& parent, int from, Color color) {
  const Vec2 a = SlotCentre(from), b = SlotCentre(from + 1);
  const float length = engine::Distance(a, b);
  const float start = SlotReach(from), gap = length - start - SlotReach(from + 1);
  const int count = std::max(1, static_cast<int>((gap - 2 * kDotMargin - kDotSize) / kDotPitch) + 1);
  const float first = start + (gap - kDotPitch * static_cast<float>(count - 1)) / 2;
  for (int d = 0; d < count; ++d) {
    const float t = (first + kDotPitch * static_cast<float>(d)) / length;
    AddImage(Element(parent, "Dot" + std::to_string(d + 1),
                     {.anchor = {0.5f, 0},
                      .position = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t},
                      .size = {kDotSize, kDotSize}}),
             Sprite::Of(SpriteShape::Circle), color);
  }
}

engine::Text& RoadSlot(GameObject& parent, const std::string& name, int slot) {
  const bool current = slot == kCurrentSlot;
  const float size = SlotSize(slot);
  const Color fill = slot == 0 ? kDoneColor : current ? kCurrentColor : kAheadColor;
  GameObject& o = Element(parent, name, {.anchor = {0.5f, 0}, .position = SlotCentre(slot), .size = {size, size}});
  if (current) {
    // A ring around the current level, so it stands out without its colour.
    Sprite ring = Sprite::Of(SpriteShape::Ring);
    ring.thickness = 0.12f;
    AddImage(Element(o, "Ring", {.size = {size + kRingMargin, size + kRingMargin}}), ring, Color::White());
  }
  AddImage(o, Sprite::Of(SpriteShape::Circle), fill);
  if (slot == 0) {
    // The level just played carries a tick.
    GameObject& tick = Element(o, "Tick", {.anchor = {1, 0}, .position = {-14, 14}, .size = {56, 56}});
    AddImage(tick, Sprite::Of(SpriteShape::Circle), Color::White());
    Label(tick, "Mark", "\u2713", {.size = {56, 56}}, 40, kDoneColor, true);
  }
  return Label(o, "Number", "", {.size = {size, size}}, current ? 96 : 64, current ? kInkColor : Color::White(), true);
}

}  // namespace

HomeScreenInterface BuildHomeScreen(GameObject& canvas) {
  HomeScreenInterface ui;
  engine::Panel& panel = engine::Panel::Create(canvas, "HomeScreenPanel", kHomeGround);
  GameObject& home = panel.gameObject();
  ui.HomeScreenPanel = &home;
  // The same soft lights as under a level's board, behind everything else.
  AddImage(Element(home, "Glow", {.anchor = {0.25f, 0.3f}, .size = {1700, 1700}}), Sprite::Of(SpriteShape::Glow),
           kGroundGlowCool);
  AddImage(Element(home, "Glow", {.anchor = {0.8f, 0.75f}, .size = {1500, 1500}}), Sprite::Of(SpriteShape::Glow),
           kGroundGlowWarm);

  // The balance, top right.
  GameObject& coins =
      Element(home, "CoinBox", {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-40, 40}, .size = {320, 110}});
  AddImage(coins, Rounded(0.5f), kTrackColor);
  AddImage(Element(coins, "Coin", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {20, 0}, .size = {72, 72}}),
           Sprite::Of(SpriteShape::Circle), kCoinColor);
  ui.TotalCoinText = &Label(coins, "TotalCoinText", "0",
                            {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {110, 0}, .size = {200, 90}}, 60,
                            Color::White(), true);
  ui.TotalCoinText->alignment = engine::TextAlign::Left;

  Label(home, "Title", "Blockfuze",
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, kTitleTop}, .size = {900, kTitleHeight}}, 120,
        Color::White(), true);

  // The road and what is pressed sit above the ad banner's band.
  GameObject& aboveBanner = AddBannerRoom(home);
  ui.bottomRow = &aboveBanner;

  // The road: the dots first, so the slots are drawn over them. The previous
  // level's slot and its dots hang under FirstLevelObject. A reference-sized
  // box that RoadFit places between the title and "Level N".
  GameObject& road = Element(aboveBanner, "Road", {.size = {1080, 1920}});
  road.AddComponent<RoadFit>();
  GameObject& previousPart = Element(road, "FirstLevelObject", {.anchor = {0.5f, 0}, .size = {1080, 1}});
  RoadDots(previousPart, 0, kDoneColor);
  for (int slot = 1; slot + 1 < kHomeRoadSlots; ++slot) RoadDots(road, slot, kAheadColor);
  for (int slot = 0; slot < kHomeRoadSlots; ++slot)
    ui.LevelTexts.emplace_back(&RoadSlot(slot == 0 ? previousPart : road, Indexed("LevelTexts", slot), slot));
  ui.FirstLevelObject = &previousPart;

  ui.LevelText = &Label(
      aboveBanner, "LevelText", "Level 1",
      {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -kLevelTextLift}, .size = {900, kLevelTextHeight}}, 84,
      Color::White(), true);

  // The progress bar fills from the left.
  GameObject& track = Element(aboveBanner, "FillStick",
                              {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -320}, .size = {760, 48}});
  AddImage(track, Rounded(0.5f), kTrackColor);
  GameObject& fill = Element(track, "FillStickImage", {.size = {740, 30}});
  engine::Image& fillImage = AddImage(fill, Rounded(0.5f), kCurrentColor);
  fillImage.fillAmount = 0;
  ui.FillStickImage = &fillImage;

  engine::Button& play = MakeButton(aboveBanner, "PlayButton", "Play",
                                    {.anchor = {0.5f, 1}, .position = {0, -160}, .size = {600, 190}}, kGoColor, 96);
  play.gameObject().SetLocalScale({0, 0, 0});  // pops in once the bar is full
  ui.PlayButton = &play;

  home.SetActive(false);
  return ui;
}

void AssignInterface(const HomeScreenInterface& ui, HomeScreenManager& home) {
  home.HomeScreenPanel = ui.HomeScreenPanel;
  home.FillStickImage = ui.FillStickImage;
  home.PlayButton = ui.PlayButton;
  home.LevelTexts = ui.LevelTexts;
  home.LevelText = ui.LevelText;
  home.TotalCoinText = ui.TotalCoinText;
  home.FirstLevelObject = ui.FirstLevelObject;
}
