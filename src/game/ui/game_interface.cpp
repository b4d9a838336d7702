#include "game/ui/game_interface.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_keep_out.h"
#include "game/board/grid_manager.h"
#include "game/board/item_tables.h"
#include "game/boosters/booster_keys.h"
#include "game/boosters/free_use_tag.h"
#include "game/ui/banner_room.h"
#include "game/ui/centred_row_layout.h"
#include "game/ui/coin_flights.h"
#include "game/ui/confetti.h"
#include "game/ui/covered_clicks.h"
#include "game/ui/give_way.h"
#include "game/ui/interface_parts.h"
#include "game/ui/pointing_hand.h"
#include "game/ui/press_answer.h"
#include "game/ui/refusal_notice.h"
#include "game/ui/save_problem_notice.h"
#include "game/ui/side_columns.h"
#include "game/ui/sound_clips.h"
#include "game/ui/sound_manager.h"
#include "game/ui/success_reward.h"
#include "game/ui/toggle_settings.h"
#include "game/ui/ui_manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vec2;
using namespace interface_parts;

// Used only when the colour table is missing (its loader has said so).
constexpr Color kFallbackColors[kGoalSlotCount] = {Color::Hex(0x2f7fe0), Color::Hex(0xf0a020), Color::Hex(0x20b890),
                                                   Color::Hex(0xf5e050), Color::Hex(0xd070b0)};

Color GoalColor(engine::Resources& resources, int colour) {
  const auto table = LoadWrapperColor(resources);
  if (table && colour < static_cast<int>(table->Colors.size())) return table->Colors[static_cast<std::size_t>(colour)];
  return kFallbackColors[colour];
}

// The colour's symbol as the board's items draw it: layer 1 of its sprite
// set, in that layer's own colour.
Sprite GoalSymbol(engine::Resources& resources, int colour) {
  const auto table = LoadWrapperAllDragItemSprites(resources);
  constexpr std::size_t kSymbolLayer = 1;
  if (table && colour < static_cast<int>(table->WrapperDragItemSpritesList.size())) {
    const auto& layers = table->WrapperDragItemSpritesList[static_cast<std::size_t>(colour)].SpriteList;
    if (layers.size() > kSymbolLayer) return layers[kSymbolLayer];
  }
  Sprite fallback = Sprite::Of(SpriteShape::Circle);
  fallback.color = Color{1, 1, 1, 0.9f};
  return fallback;
}

// A coloured square with the colour's symbol: a goal slot or a colour button.
GameObject& ColourSquare(GameObject& parent, const std::string& name, int colour, float size) {
  GameObject& o = Element(parent, name, {.size = {size, size}});
  engine::Resources& resources = *o.world().services().resources;
  AddImage(o, Rounded(0.22f), GoalColor(resources, colour));
  AddImage(Element(o, "Symbol", {.size = {size * 0.55f, size * 0.55f}}), GoalSymbol(resources, colour), Color::White());
  return o;
}

// The top bar's place. The tutorials' words stand here too, over the bar: the
// board fills the room between the goal row and the booster bar edge to edge
// (across or down, as the screen's shape has it), so this is the one place
// clear of its cells and of the boosters on every screen.
constexpr Place kTopBarPlace{.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 30}, .size = {1020, 170}};

void BuildHud(GameObject& canvas, GameInterface& ui) {
  GameObject& bar = Element(canvas, "HUD", kTopBarPlace);
  AddImage(bar, Rounded(0.2f), kBarColor);
  bar.AddComponent<BoardKeepOut>();

  const auto box = [&bar](const std::string& name, float anchorX) -> GameObject& {
    return Element(bar, name, {.anchor = {anchorX, 0.5f}, .size = {300, 150}});
  };
  GameObject& level = box("LevelBox", 1.f / 6);
  Label(level, "Caption", "LEVEL", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 10}, .size = {300, 50}},
        36, kMutedInk, true);
  ui.LevelText =
      &Label(level, "LevelText", "1", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {300, 90}},
             76, Color::White(), true);

  GameObject& moves = box("MovesBox", 0.5f);
  Label(moves, "Caption", "MOVES", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 10}, .size = {300, 50}},
        36, kMutedInk, true);
  ui.MoveCounterText = &Label(moves, "MoveCounterText", "0",
                              {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {300, 90}}, 76,
                              Color::White(), true);

  GameObject& coins = box("CoinBox", 5.f / 6);
  GameObject& coin =
      Element(coins, "Coin", {.anchor = {0, 0.5f}, .pivot = {0.5f, 0.5f}, .position = {45, 0}, .size = {70, 70}});
  CoinFace(coin, 70);
  ui._coinIcon = coin.GetComponent<engine::UIRect>();
  ui.TotalCoinText = &Label(coins, "TotalCoinText", "0",
                            {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {95, 0}, .size = {200, 90}}, 60,
                            Color::White(), true);
  ui.TotalCoinText->alignment = engine::TextAlign::Left;

  // Goal slots under the bar; the row closes up around colours without a goal.
  GameObject& row =
      Element(canvas, "Goals", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 215}, .size = {1020, 110}});
  row.AddComponent<CentredRowLayout>().spacing = 16;
  row.AddComponent<BoardKeepOut>();
  for (int i = 0; i < kGoalSlotCount; ++i) {
    // The slot: the colour with its symbol, then its count, which the tick
    // replaces once the goal is met.
    GameObject& slot = Element(row, Indexed("GoalImages", i), {.size = {190, 110}});
    ui.GoalImages.emplace_back(&AddImage(slot, Rounded(0.3f), kBarColor));
    GameObject& colour = ColourSquare(slot, "Colour", i, 86);
    auto& colourRect = *colour.GetComponent<engine::UIRect>();
    colourRect.anchorMin = colourRect.anchorMax = {0, 0.5f};
    colourRect.pivot = {0, 0.5f};
    colourRect.anchoredPosition = {12, 0};
    const Place right{.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {104, 0}, .size = {76, 80}};
    engine::Text& count = Label(slot, Indexed("GoalTexts", i), "0", right, 52, Color::White(), true);
    ui.GoalTexts.emplace_back(&count);
    GameObject& tick = Element(slot, Indexed("_checkGoalsImageList", i),
                               {.anchor = right.anchor, .pivot = right.pivot, .position = {112, 0}, .size = {60, 60}});
    AddImage(tick, Sprite::Of(SpriteShape::Circle), kTickColor);
    Label(tick, "Mark", "\u2713", {.size = {60, 60}}, 44, Color::White(), true);
    tick.SetActive(false);
    ui._checkGoalsImageList.emplace_back(&tick);
    slot.SetActive(false);  // shown by the goals of the level
  }
}

// The success panel's reward row: a coin and the coins the level earned,
// and a shower of confetti in the board's colours that falls behind the card,
// so it never hides the panel's words.
void BuildSuccessReward(const Dialog& success, GameInterface& ui) {
  GameObject& row = Element(*success.card, "Reward",
                            {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 265}, .size = {520, 170}});
  AddImage(row, Rounded(0.25f), Color::Hex(0xe8e2d4));
  Label(row, "Caption", "Coins earned",
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 12}, .size = {480, 46}}, 34, kMutedInk, true);
  CoinFace(Element(row, "Coin", {.anchor = {0.5f, 1}, .pivot = {1, 1}, .position = {-14, -18}, .size = {84, 84}}), 84);
  engine::Text& count =
      Label(row, "_levelCoinsText", "+0",
            {.anchor = {0.5f, 1}, .pivot = {0, 1}, .position = {4, -12}, .size = {220, 96}}, 76, kInkColor, true);
  count.alignment = engine::TextAlign::Left;

  GameObject& shower =
      Element(*success.behind, "Confetti", {.anchor = {0.5f, 0.5f}, .position = {0, -340}, .size = {860, 10}});
  auto& confetti = shower.AddComponent<Confetti>();
  for (int i = 0; i < kGoalSlotCount; ++i)
    confetti._colors.push_back(GoalColor(*shower.world().services().resources, i));
  confetti._colors.push_back(kCoinColor);
  auto& reward = success.panel->AddComponent<SuccessReward>();
  reward._coinsText = &count;
  reward._confetti = &confetti;
  ui._successReward = &reward;
}

// A play-on offer's caption ends with its price; the coin stands right after
// it, at the button's right end, and the caption ends where the coin starts.
void PricedCaption(engine::Button& offer, engine::Text& caption) {
  constexpr float kCoin = 60, kEdge = 40, kBetween = 14;
  const engine::Vec2 size = offer.gameObject().GetComponent<engine::UIRect>()->sizeDelta;
  CoinFace(Element(offer.gameObject(), "Coin",
                   {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-kEdge, 0}, .size = {kCoin, kCoin}}),
           kCoin);
  auto* rect = caption.gameObject().GetComponent<engine::UIRect>();
  rect->anchorMin = rect->anchorMax = {0, 0.5f};
  rect->pivot = {0, 0.5f};
  rect->anchoredPosition = {kEdge, 0};
  rect->sizeDelta = {size.x - 2 * kEdge - kCoin - kBetween, size.y};
  caption.alignment = engine::TextAlign::Right;
}

void BuildOutcomePanels(GameObject& canvas, GameInterface& ui) {
  const Dialog success = MakeDialog(canvas, "_successPanel", "Level Complete!", "Every goal is met", 700);
  ui._successPanel = success.panel;
  ui._nextLevelButton = &MakeButton(*success.card, "_nextLevelButton", "Next Level", DialogButton(0), kGoColor);
  BuildSuccessReward(success, ui);

  const Dialog moves = MakeDialog(canvas, "_moveCountFailPanel", "Out of Moves", "Goals are still open", 730);
  ui._moveCountFailPanel = moves.panel;
  // The offers' captions carry their prices, written by the board at start.
  ui._extraMoveCountButton =
      &MakeButton(*moves.card, "_extraMoveCountButton", "", DialogButton(1), kOfferColor, 36, &ui._extraMoveCountLabel);
  PricedCaption(*ui._extraMoveCountButton, *ui._extraMoveCountLabel);
  ui._restartButton_MoveCount =
      &MakeButton(*moves.card, "_restartButton_MoveCount", "Restart", DialogButton(0), kRestartColor);

  const Dialog full = MakeDialog(canvas, "_boardFullFailPanel", "Board Full", "A piece is stuck in the top row", 730);
  ui._boardFullFailPanel = full.panel;
  ui._boardFullTitleText = full.title;
  ui._boardFullMessageText = full.message;
  ui._explodeLastRows =
      &MakeButton(*full.card, "_explodeLastRows", "", DialogButton(1), kOfferColor, 36, &ui._explodeLastRowsLabel);
  PricedCaption(*ui._explodeLastRows, *ui._explodeLastRowsLabel);
  ui._restartButton_BoardFull =
      &MakeButton(*full.card, "_restartButton_BoardFull", "Restart", DialogButton(0), kRestartColor);
}

// The bottom row, in reach of a thumb: the booster bar, and the settings
// button at its right end. Placed from the bottom centre, so that on a wide
// screen the row stays together under the board.
constexpr float kRowWidth = 1020;
constexpr float kRowBottom = 40;  // above the screen's bottom edge
constexpr float kBarHeight = 240;
constexpr float kSettingsDiameter = 170;
constexpr float kRowGap = 16;
constexpr float kBarWidth = kRowWidth - kSettingsDiameter - kRowGap;
constexpr float kBarCentreX = (kBarWidth - kRowWidth) / 2;
constexpr float kSettingsCentreX = (kRowWidth - kSettingsDiameter) / 2;
constexpr Color kBoosterFace = kButtonFace;
constexpr Color kFreeColor = Color::Hex(0xffc83a);
constexpr Color kLockInk = Color::Hex(0xb9bfd3);

// The centre of booster slot i across the bar, as a fraction of its width.
constexpr float SlotX(int i) { return (1.f + 2.f * static_cast<float>(i)) / 6; }

// A place over the bar's width: `height` tall, its bottom `lift` above the bar's bottom.
Place OverBar(float width, float height, float lift) {
  // The lift is counted from the bar's bottom, not the screen's. The tutorial panels pass 240 + 10
  // = 250, which gives y = -290: they stand 290 above the parent's bottom edge, 10 clear of the
  // bar's top at 280.
  return {.anchor = {0.5f, 1},
          .pivot = {0.5f, 1},
          .position = {kBarCentreX, -(kRowBottom + lift)},
          .size = {width, height}};
}

// The settings gear at the bottom row's right end; the home screen's own
// gear stands in the same place.
Place SettingsGearPlace() {
  return {.anchor = {0.5f, 1},
          .pivot = {0.5f, 1},
          .position = {kSettingsCentreX, -(kRowBottom + (kBarHeight - kSettingsDiameter) / 2)},
          .size = {kSettingsDiameter, kSettingsDiameter}};
}

// Under the booster tutorials' blocker, like the board: a first-use tutorial
// leaves only the booster to press.
void BuildSettingsButton(GameObject& canvas, GameInterface& ui) {
  engine::Button& button = MakeGearButton(canvas, "SettingsButton", SettingsGearPlace());
  button.gameObject().AddComponent<BoardKeepOut>();
  ui.SettingsButton = &button;
}

// The booster's icon drawn from shapes, centred in `icon`.
void BoosterIcon(GameObject& icon, int booster) {
  const auto part = [&icon](const char* name, Vec2 position, Vec2 size, Sprite sprite, Color color) {
    AddImage(Element(icon, name, {.position = position, .size = size}), std::move(sprite), color);
  };
  // The index follows the order in BuildBoosterBar: 0 is the hammer, 1 the shuffle, and every
  // other value draws the lightning. Parts are added back to front, so the hammer's head covers
  // the top 12 of its handle.
  if (booster == 0) {
    part("Handle", {0, 18}, {18, 76}, Rounded(0.4f), Color::Hex(0xb07a45));
    part("Head", {0, -26}, {84, 36}, Rounded(0.25f), Color::Hex(0x9aa3b5));
  } else if (booster == 1) {
    Sprite ring = Sprite::Of(SpriteShape::Ring);
    ring.thickness = 0.18f;
    part("Ring", {0, 0}, {92, 92}, ring, Color::White());
    part("Left", {-16, 0}, {30, 30}, Rounded(0.25f), kFallbackColors[0]);
    part("Right", {16, 0}, {30, 30}, Rounded(0.25f), kFallbackColors[1]);
  } else {
    part("Glow", {0, 0}, {90, 90}, Sprite::Of(SpriteShape::Star), Color{1, 0.85f, 0.2f, 0.35f});
    part("Bolt", {0, 0}, {44, 100}, Sprite::Of(SpriteShape::Diamond), Color::Hex(0xffd23a));
  }
}

// A booster's price tag at the bottom right of its button: the coin and the
// price (green while affordable, grey otherwise) and, over them while the next
// use is the free first one, a "Free" face.
void PriceTag(GameObject& booster, int i, GameInterface& ui) {
  Sprite affordable = Rounded(0.4f);
  affordable.color = kGoColor;
  Sprite unaffordable = Rounded(0.4f);
  unaffordable.color = Color::Hex(0x6b7086);
  ui._availableButtonPriceList.push_back(affordable);
  ui._unavailableButtonPriceList.push_back(unaffordable);
  GameObject& tag = Element(booster, Indexed("_availableImages", i),
                            {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-6, 6}, .size = {120, 54}});
  ui._availableImages.emplace_back(&AddImage(tag, affordable, Color::White()));
  CoinFace(Element(tag, "Coin", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {8, 0}, .size = {30, 30}}), 30);
  ui._boosterPriceTexts.emplace_back(
      &Label(tag, "Price", "", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {40, 0}, .size = {76, 50}}, 34,
             Color::White(), true));

  GameObject& free = Element(tag, "Free", {.size = {120, 54}});
  AddImage(free, Rounded(0.4f), kFreeColor);
  Label(free, "Label", "Free", {.size = {116, 50}}, 36, kInkColor, true);
  free.SetActive(false);
  auto& freeTag = tag.AddComponent<FreeUseTag>();
  freeTag.booster = i;
  freeTag.face = &free;
}

// The cover of a booster not reached yet: the booster itself behind a dark
// veil with a padlock on it, and a grey tag naming the level that unlocks it,
// in the price tag's place (so it reads as this booster's tag, not as a stop
// of the level road). A press on it is refused and says when it unlocks.
GameObject& BoosterLock(GameObject& slot, int i) {
  GameObject& lock = Element(slot, Indexed("_boosterButtonLockList", i), {.size = {260, 210}});
  AddImage(lock, Rounded(0.18f), kBoosterFace);
  BoosterIcon(Element(lock, "Icon", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 14}, .size = {110, 110}}),
              i);
  AddImage(Element(lock, "Veil", {.size = {260, 210}}), Rounded(0.18f), Color{0.05f, 0.06f, 0.1f, 0.6f});

  // On the icon's lower right, as a badge.
  GameObject& padlock =
      Element(lock, "Padlock", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {46, 56}, .size = {80, 84}});
  Sprite shackle = Sprite::Of(SpriteShape::Ring);
  shackle.thickness = 0.3f;
  AddImage(Element(padlock, "Shackle", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {50, 50}}), shackle, kLockInk);
  AddImage(Element(padlock, "Body", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {68, 52}}), Rounded(0.2f),
           kLockInk);

  GameObject& tag =
      Element(lock, "UnlockTag", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -10}, .size = {200, 54}});
  AddImage(tag, Rounded(0.4f), Color::Hex(0x4a5068));
  Label(tag, "Level", "Level " + std::to_string(boosters::UnlockLevel(i)), {.size = {196, 50}}, 34, kLockInk, true);

  // Always refused: the lock answers with a shake and when it unlocks.
  auto& button = lock.AddComponent<engine::Button>();
  button.interactable = false;
  button.disabledColor = button.normalColor;
  AnswerPresses(button).reason = [i] { return "Unlocks at level " + std::to_string(boosters::UnlockLevel(i)); };
  return lock;
}

void BuildBoosterBar(GameObject& canvas, GameInterface& ui) {
  // Behind the bar: it dims and blocks the rest of the screen while a first-use
  // tutorial points at one booster.
  engine::Panel& blocker = engine::Panel::Create(canvas, "_interactionBlockerPanel", kDim);
  blocker.gameObject().SetActive(false);
  ui._interactionBlockerPanel = &blocker.gameObject();

  GameObject& bar = Element(canvas, "BoosterBar", OverBar(kBarWidth, kBarHeight, 0));
  AddImage(bar, Rounded(0.2f), kBarColor);
  bar.AddComponent<BoardKeepOut>();
  const char* labels[] = {"Hammer", "Shuffle", "Lightning"};
  const char* names[] = {"_hammerBoosterButton", "_shuffleButton", "_explodeBoosterButton"};
  engine::Handle<engine::Button>* fields[] = {&ui._hammerBoosterButton, &ui._shuffleButton, &ui._explodeBoosterButton};
  for (int i = 0; i < boosters::kBoosterCount; ++i) {
    GameObject& slot = Element(bar, Indexed("BoosterSlot", i), {.anchor = {SlotX(i), 0.5f}, .size = {270, 220}});

    GameObject& booster = Element(slot, names[i], {.size = {260, 210}});
    AddImage(booster, Rounded(0.18f), kBoosterFace);
    auto& button = booster.AddComponent<engine::Button>();
    AnswerPresses(button);  // the board tells it why a press is refused
    *fields[i] = &button;
    BoosterIcon(
        Element(booster, "Icon", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 14}, .size = {110, 110}}),
        i);
    Label(booster, "Label", labels[i],
          {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -24}, .size = {240, 56}}, 40, Color::White(), true);
    ui._boosterButtonList.emplace_back(&booster);
    PriceTag(booster, i, ui);

    GameObject& lock = BoosterLock(slot, i);
    // Levels 1 to 4 set the bar; from level 5 on it stays as the scene shows
    // it: every booster unlocked.
    lock.SetActive(false);
    ui._boosterButtonLockList.emplace_back(&lock);
  }

  // The first-use tutorials: the words on a card over the top bar (the board
  // and the bar stay clear; the blocker dims the board), and a hand in the
  // bar pointing up at its booster's icon from under it, to the left of the
  // price tag at the booster's top right, so the tag stays in sight.
  const char* texts[] = {"Tap the hammer to break every piece into single blocks",
                         "Tap shuffle to mix the colours on the board",
                         "Tap the lightning, then pick a colour to clear"};
  const char* hands[] = {"HammerHand", "ShuffleHand", "_thunderHandGesture1"};
  for (int i = 0; i < boosters::kBoosterCount; ++i) {
    GameObject& panel = Element(canvas, Indexed("_boosterTutorialPanelList", i), {});
    panel.GetComponent<engine::UIRect>()->StretchToParent();
    GameObject& bubble = Element(panel, "Bubble", kTopBarPlace);
    auto& card = AddImage(bubble, Rounded(0.2f), kCardColor);
    engine::Text& text =
        Label(bubble, "Text", texts[i], {.size = {kTopBarPlace.size.x - 80, 150}}, 40, kInkColor, true);
    text.wrap = true;
    GameObject& handRow = Element(panel, "HandRow", OverBar(kBarWidth, kBarHeight, 0));
    // The fingertip low on the icon; the hand over the booster's name, which
    // its press reaches all the same.
    GameObject& hand = BuildPointingHand(
        handRow, hands[i], {.anchor = {SlotX(i), 0}, .pivot = {0.5f, 0}, .position = {-20, 110}, .size = {80, 115}},
        false);
    if (i == boosters::kLightning) ui._thunderHandGesture1 = &hand;
    panel.SetActive(false);
    ui._boosterTutorialPanelList.emplace_back(&panel);
    // The lightning's colour choice takes the words' place (BuildThunderPanel).
    if (i == boosters::kLightning) {
      auto& giveWay = panel.AddComponent<GiveWay>();
      giveWay.card = &card;
      giveWay.content = {&text.gameObject()};
      ui._lightningBannerGiveWay = &giveWay;
    }
  }
}

// The lightning's colour choice: a dimmed screen, and the choice just above
// the bar; while it is open the lightning tutorial's words make way for it.
void BuildThunderPanel(GameObject& canvas, GameInterface& ui) {
  engine::Panel& backdrop = engine::Panel::Create(canvas, "ThunderPanelBg", kDim);
  backdrop.gameObject().SetActive(false);
  ui.ThunderPanelBg = &backdrop.gameObject();

  GameObject& aboveBanner = AddBannerRoom(canvas);
  GameObject& panel = Element(aboveBanner, "ThunderPanel", OverBar(kBarWidth, 420, kBarHeight + 10));
  AddImage(panel, Rounded(0.1f), kCardColor).blocksTouches = true;
  // Left of centre, clear of the close button.
  Label(panel, "Title", "Pick a colour to clear",
        {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {-50, 44}, .size = {620, 90}}, 48, kInkColor, true);
  ui._closeThunderBoosterPanel =
      &MakeButton(panel, "_closeThunderBoosterPanel", "X",
                  {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-24, 24}, .size = {96, 96}}, kMutedInk, 52);
  GameObject& row =
      Element(panel, "Colours", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -60}, .size = {820, 150}});
  row.AddComponent<CentredRowLayout>().spacing = 24;
  std::vector<engine::Handle<GameObject>> colours;
  for (int i = 0; i < kGoalSlotCount; ++i) {
    GameObject& button = ColourSquare(row, Indexed("_thunderSelectionButtons", i), i, 140);
    auto& b = button.AddComponent<engine::Button>();
    AnswerPresses(b);
    ui._thunderSelectionButtons.emplace_back(&b);
    button.SetActive(false);  // the lightning shows the colours on the board
    colours.emplace_back(&button);
  }
  // The lightning tutorial's hand once the choice is open (hidden until then):
  // its fingertip on the first colour shown.
  GameObject& hand =
      BuildPointingHand(panel, "_thunderHandGesture2",
                        {.anchor = {0.5f, 1}, .pivot = {0.5f, 0}, .position = {0, -120}, .size = {90, 130}}, false);
  hand.GetComponent<PointingHand>()->targets = colours;
  hand.SetActive(false);
  ui._thunderHandGesture2 = &hand;
  panel.SetActive(false);
  ui.ThunderPanel = &panel;
  if (GiveWay* giveWay = ui._lightningBannerGiveWay.get()) giveWay->panel = &panel;
}

void BuildTutorialBackgrounds(GameObject& canvas, GameInterface& ui) {
  const char* texts[] = {"Slide the piece to line up three", "Line up four to make a fuze",
                         "Tap the fuze to blast its line", "Slide the last piece into place"};
  const char* names[] = {"_firstTutorialBG", "_secondTutorialBG", "_thirdTutorialBG", "_fourthTutorialBG"};
  engine::Handle<GameObject>* fields[] = {&ui._firstTutorialBG, &ui._secondTutorialBG, &ui._thirdTutorialBG,
                                          &ui._fourthTutorialBG};
  for (int i = 0; i < 4; ++i) {
    // A banner over the top bar, clear of the board and the booster bar: it
    // lets touches reach the board.
    GameObject& bg = Element(canvas, names[i], kTopBarPlace);
    // Opaque, so the top bar's figures under it do not show through the words.
    AddImage(bg, Rounded(0.2f), Color::Hex(0x141a2b));
    Label(bg, "Text", texts[i], {.size = {kTopBarPlace.size.x - 80, 150}}, 44, Color::White(), true).wrap = true;
    bg.SetActive(false);
    *fields[i] = &bg;
  }
  // While a banner is up its step asks for one piece alone: the booster
  // bar's locks keep quiet meanwhile.
  GameObject* bar = nullptr;
  for (GameObject* child : canvas.children())
    if (child->name() == "BoosterBar") bar = child;
  if (!bar) return;
  auto& covered = bar->AddComponent<CoveredClicks>();
  covered.covers = {ui._firstTutorialBG, ui._secondTutorialBG, ui._thirdTutorialBG, ui._fourthTutorialBG};
  for (const auto& lock : ui._boosterButtonLockList)
    if (lock) covered.clickables.emplace_back(lock->GetComponent<engine::Button>());
}

GameObject* ChildNamed(GameObject& parent, const char* name) {
  for (GameObject* child : parent.children())
    if (child->name() == name) return child;
  return nullptr;
}

// On a wide screen the top bar, the goal row and what stands in the top bar's
// place stand left of the board, the bottom row and everything placed over it
// right of it (SideColumns).
void BuildSideColumns(GameObject& canvas, GameObject& aboveBanner, const GameInterface& ui) {
  auto& columns = canvas.AddComponent<SideColumns>();
  AddBannerBand(canvas, columns);
  const auto add = [&columns](GameObject* element, SideColumns::Side side) {
    if (element) columns.Add(*element, side);
  };
  add(ChildNamed(canvas, "HUD"), SideColumns::Side::Left);
  add(ChildNamed(canvas, "Goals"), SideColumns::Side::Left);
  add(ChildNamed(canvas, "RefusalNotice"), SideColumns::Side::Left);  // under the goal row, as in portrait
  add(ChildNamed(aboveBanner, "BoosterBar"), SideColumns::Side::Right);
  if (ui.SettingsButton) add(&ui.SettingsButton->gameObject(), SideColumns::Side::Right);
  // A booster's introduction spans the screen: its words stand in the top
  // bar's place and its hand over the bar, so each goes with what it covers.
  for (const auto& panel : ui._boosterTutorialPanelList)
    if (GameObject* holder = panel.get()) {
      add(ChildNamed(*holder, "Bubble"), SideColumns::Side::Left);
      add(ChildNamed(*holder, "HandRow"), SideColumns::Side::Right);
    }
  // The first level's banners stand in the top bar's place too.
  for (const auto* banner : {&ui._firstTutorialBG, &ui._secondTutorialBG, &ui._thirdTutorialBG, &ui._fourthTutorialBG})
    add(banner->get(), SideColumns::Side::Left);
  add(ui.ThunderPanel.get(), SideColumns::Side::Right);
}

void BuildSound(engine::World& world, GameInterface& ui) {
  GameObject& root = world.CreateObject("Sound");
  ui.effectsSource = &world.CreateObject("SoundEffects", &root).AddComponent<engine::AudioSource>();
  ui.goalSource = &world.CreateObject("GoalSound", &root).AddComponent<engine::AudioSource>();
  auto& music = world.CreateObject("Music", &root).AddComponent<engine::AudioSource>();
  // A world without sound (a bare test world) has no clips to hand out.
  engine::Audio* audio = world.services().audio;
  if (audio) music.SetClip(audio->Clip(std::string(kMusicClipName)));
  music.SetLoop(true);
  music.SetPlayOnAwake(true);
  ui.musicSource = &music;

  auto& sound = world.CreateObject("SoundManager", &root).AddComponent<SoundManager>();
  sound._audioSource = ui.effectsSource;
  sound._goalSource = ui.goalSource;
  if (audio) sound._audioClips = LoadSoundClips(*audio);
  ui.soundManager = &sound;
}

}  // namespace

GameInterface BuildGameInterface(engine::World& world, const GameInterfaceSettings& settings) {
  GameInterface ui;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>().StretchToParent();
  // The bars follow the screen's top and bottom edges; the board takes the room between.
  canvas.AddComponent<engine::Canvas>().scaling = engine::CanvasScaling::Expand;
  ui.canvas = &canvas;

  // First, so that everything else is drawn over it.
  GameObject& guide = world.CreateObject("TutorialGuideLayer", &canvas);
  guide.AddComponent<engine::UIRect>().StretchToParent();
  ui.tutorialGuideLayer = &guide;

  BuildHud(canvas, ui);
  // The bottom row sits above the ad banner's band.
  GameObject& aboveBanner = AddBannerRoom(canvas);
  BuildSettingsButton(aboveBanner, ui);
  BuildBoosterBar(aboveBanner, ui);
  BuildTutorialBackgrounds(aboveBanner, ui);

  ui._levelErrorText = &Label(canvas, "_levelErrorText", "", {.size = {1000, 700}}, 44, Color::Hex(0xff6b6b), true);
  ui._levelErrorText->wrap = true;

  GameObject& export_ =
      MakeButton(canvas, "Deneme", "Export Level",
                 {.anchor = {0, 0}, .pivot = {0, 0}, .position = {30, 400}, .size = {320, 100}}, kMutedInk, 40)
          .gameObject();
  export_.SetActive(settings.levelMaker);
  ui.Deneme = export_.GetComponent<engine::Button>();
  ui.levelMaker = settings.levelMaker;

  // Coins fly over everything but the panels, to the HUD's coin.
  GameObject& flights = Element(canvas, "CoinFlights", {});
  flights.GetComponent<engine::UIRect>()->stretchToScreen = true;
  ui._coinFlights = &flights.AddComponent<CoinFlights>();
  ui._coinFlights->_target = ui._coinIcon;

  // Dialogs last: they are drawn over everything else.
  BuildThunderPanel(canvas, ui);
  BuildOutcomePanels(canvas, ui);
  ui.home = BuildHomeScreen(canvas);
  if (GameObject* homeRow = ui.home.bottomRow.get())
    ui.home.HomeSettingsButton = &MakeGearButton(*homeRow, "HomeSettingsButton", SettingsGearPlace());
  ui.settings = BuildSettingsPanel(canvas);
  BuildSaveProblemNotice(canvas);  // over every panel
  // Why a press was refused: under the goal row, clear of every dialog's card.
  BuildRefusalNotice(canvas, {0, 400});
  BuildSideColumns(canvas, aboveBanner, ui);

  BuildSound(world, ui);
  return ui;
}

void AssignInterface(const GameInterface& ui, UIManager& m) {
  m._soundManager = ui.soundManager;
  m.MoveCounterText = ui.MoveCounterText;
  m.GoalTexts = ui.GoalTexts;
  m.GoalImages = ui.GoalImages;
  m.LevelText = ui.LevelText;
  m.TotalCoinText = ui.TotalCoinText;
  m._boardFullFailPanel = ui._boardFullFailPanel;
  m._captions._boardFullTitleText = ui._boardFullTitleText;
  m._captions._boardFullMessageText = ui._boardFullMessageText;
  m._captions._extraMoveCountLabel = ui._extraMoveCountLabel;
  m._captions._explodeLastRowsLabel = ui._explodeLastRowsLabel;
  m._captions._boosterPriceTexts = ui._boosterPriceTexts;
  m._moveCountFailPanel = ui._moveCountFailPanel;
  m._successPanel = ui._successPanel;
  m.ThunderPanel = ui.ThunderPanel;
  m.ThunderPanelBg = ui.ThunderPanelBg;
  m._checkGoalsImageList = ui._checkGoalsImageList;
  m._coinFlights = ui._coinFlights;
  m._successReward = ui._successReward;
  if (CoinFlights* flights = ui._coinFlights.get()) flights->_counter = &m;
}

void AssignInterface(const GameInterface& ui, GridManager& g) {
  g._soundManager = ui.soundManager;
  g._restartButton_BoardFull = ui._restartButton_BoardFull;
  g._restartButton_MoveCount = ui._restartButton_MoveCount;
  g._nextLevelButton = ui._nextLevelButton;
  g._extraMoveCountButton = ui._extraMoveCountButton;
  g._explodeLastRows = ui._explodeLastRows;
  g._closeThunderBoosterPanel = ui._closeThunderBoosterPanel;
  g._thunderSelectionButtons = ui._thunderSelectionButtons;
  g._hammerBoosterButton = ui._hammerBoosterButton;
  g._shuffleButton = ui._shuffleButton;
  g._explodeBoosterButton = ui._explodeBoosterButton;
  g._boosterButtonList = ui._boosterButtonList;
  g._boosterButtonLockList = ui._boosterButtonLockList;
  g._boosterTutorialPanelList = ui._boosterTutorialPanelList;
  g._interactionBlockerPanel = ui._interactionBlockerPanel;
  g._availableImages = ui._availableImages;
  g._availableButtonPriceList = ui._availableButtonPriceList;
  g._unavailableButtonPriceList = ui._unavailableButtonPriceList;
  g._thunderHandGesture1 = ui._thunderHandGesture1;
  g._thunderHandGesture2 = ui._thunderHandGesture2;
  g._firstTutorialBG = ui._firstTutorialBG;
  g._secondTutorialBG = ui._secondTutorialBG;
  g._thirdTutorialBG = ui._thirdTutorialBG;
  g._fourthTutorialBG = ui._fourthTutorialBG;
  g.levelFile._levelErrorText = ui._levelErrorText;
  g.Deneme = ui.Deneme;
  g._levelMakerMode = ui.levelMaker;
}

void AssignInterface(const GameInterface& ui, ToggleSettings& s) {
  AssignInterface(ui.settings, s);
  s.SettingsButton = ui.SettingsButton;
  s.HomeSettingsButton = ui.home.HomeSettingsButton;
  s.HomeScreenPanel = ui.home.HomeScreenPanel;
  s.musicSource = ui.musicSource;
  s.soundSource = ui.effectsSource;
  s.goalSoundSource = ui.goalSource;
  s._soundManager = ui.soundManager;
}
