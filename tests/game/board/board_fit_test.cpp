// The board on screens of every shape: every shipped level is fitted whole,
// its two entry rows included, inside the screen and clear of the top bar, the
// goal row, the booster bar and the settings button; as large as the room
// between them allows, and centred in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/services/temp_folder.h"
#include "engine/ui/ui_rect.h"
#include "game/board/grid_manager.h"
#include "game/board/item_look.h"
#include "game/board/tile.h"
#include "game/state/level_names.h"
#include "game/support/game_harness.h"
#include "game/support/screen_shapes.h"

namespace {

using blockfuze::testing::Describe;
using blockfuze::testing::GameHarness;
using blockfuze::testing::Screen;
using engine::Rect;
using engine::Vec2;

const Screen kScreens[] = {
    {"reference", {1080, 1920}},      {"half", {540, 960}},
    {"tall phone", {390, 844}},       {"taller phone", {360, 800}},
    {"narrow", {450, 1000}},          {"narrower", {360, 900}},
    {"720p portrait", {720, 1280}},   {"wide window", {1280, 720}},
    {"full hd", {1920, 1080}},        {"4:3 window", {1024, 768}},
    {"just wide enough", {900, 750}}, {"ultra-wide", {2560, 1080}},
    {"nearly square", {880, 750}},
};
// The screens that take the landscape layout.
const Screen kWideScreens[] = {{"wide window", {1280, 720}},
                               {"full hd", {1920, 1080}},
                               {"4:3 window", {1024, 768}},
                               {"just wide enough", {900, 750}},
                               {"ultra-wide", {2560, 1080}}};

// The interface the board must keep clear of, by object name (the last: the
// ad banner's band along the bottom).
const char* const kInterface[] = {"HUD", "Goals", "BoosterBar", "SettingsButton", "BannerBand"};
// On a wide screen: the column left of the board with what stands in the top
// bar's place (the tutorials' words), and the one right of it with what is
// shown over the bottom row there (the booster introductions' hands, the
// lightning's colour choice). "A/B" names B among A's children.
const char* const kLeftColumn[] = {"HUD",
                                   "Goals",
                                   "RefusalNotice",
                                   "_boosterTutorialPanelList[0]/Bubble",
                                   "_boosterTutorialPanelList[1]/Bubble",
                                   "_boosterTutorialPanelList[2]/Bubble",
                                   "_firstTutorialBG",
                                   "_secondTutorialBG",
                                   "_thirdTutorialBG",
                                   "_fourthTutorialBG"};
const char* const kRightColumn[] = {"BoosterBar",
                                    "SettingsButton",
                                    "_boosterTutorialPanelList[0]/HandRow",
                                    "_boosterTutorialPanelList[1]/HandRow",
                                    "_boosterTutorialPanelList[2]/HandRow",
                                    "ThunderPanel"};

struct ShippedLevel {
  std::string name, text;
  int height = 0;  // of the level's own area, without the entry rows
};

std::vector<ShippedLevel> ShippedLevels() {
  std::vector<ShippedLevel> levels;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(BLOCKFUZE_DEFAULT_ASSETS) + "/LevelDatas"))
    if (entry.path().extension() == ".json") {
      std::string text = testing_support::ReadText(entry.path().string());
      const int height = nlohmann::json::parse(text).at("Height").get<int>();
      levels.push_back({entry.path().filename().string(), std::move(text), height});
    }
  std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return levels;
}

Rect Bounds(Rect a, Vec2 p) {
  const float x0 = std::min(a.x, p.x), y0 = std::min(a.y, p.y);
  return {x0, y0, std::max(a.x + a.w, p.x) - x0, std::max(a.y + a.h, p.y) - y0};
}

bool Overlap(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// Where every cell of the board, entry rows included, lands on the screen:
// the squares the tiles cover, seen through the main camera.
Rect BoardOnScreen(GridManager& grid) {
  const engine::Camera* camera = engine::Camera::main(engine::Runtime::Current().world());
  Rect bounds{};
  bool first = true;
  for (int c = 0; c < grid.width(); ++c)
    for (int r = 0; r < grid.height(); ++r) {
      const Tile* tile = grid.GetTileValue(c, r);
      if (!tile) continue;
      const engine::Vec3 centre = tile->gameObject().position() + board_look::kCellCentreOffset;
      for (const float dx : {-0.5f, 0.5f})
        for (const float dy : {-0.5f, 0.5f}) {
          const Vec2 p = camera->WorldToScreenPoint({centre.x + dx, centre.y + dy, 0});
          bounds = first ? Rect{p.x, p.y, 0, 0} : Bounds(bounds, p);
          first = false;
        }
    }
  return bounds;
}

engine::GameObject* Named(engine::World& world, const char* name) {
  for (engine::GameObject* o : world.Objects())
    if (o->name() == name) return o;
  return nullptr;
}

// The element and each of its parts placed on the screen (every object that
// is switched on itself, whether or not its parents are shown right now).
void CollectRects(const engine::GameObject& o, Vec2 screen, std::vector<Rect>& out) {
  if (!o.activeSelf()) return;
  if (const auto* rect = o.GetComponent<engine::UIRect>()) out.push_back(rect->ScreenRect(screen));
  for (const engine::GameObject* child : o.children()) CollectRects(*child, screen, out);
}

// Level 1 is played from the tutorial file; each shipped file takes its place in turn.
const std::string kPlayedFile = std::filesystem::path(zu::tarn::game::LevelFileName(1, true)).stem().string();

void StartOn(GameHarness& game, Vec2 screen, const ShippedLevel& level) {
  game.SetScreenSize(screen);
  game.SetPref("Tutorial", 5);
  game.WriteLevelFile(kPlayedFile, level.text);
  game.Start();
}

void Play(GameHarness& game, const ShippedLevel& level) {
  game.WriteLevelFile(kPlayedFile, level.text);
  game.grid().RestartLevel();
  game.Frames(1);
}

// The board lies on the screen and off every part of the interface; false
// (with a failure for each fault) when it does not.
bool ExpectClear(GameHarness& game, Vec2 screen) {
  const Rect board = BoardOnScreen(game.grid());
  bool clear = true;
  constexpr float kSlack = 0.01f;
  if (board.x < -kSlack || board.y < -kSlack || board.x + board.w > screen.x + kSlack ||
      board.y + board.h > screen.y + kSlack) {
    ADD_FAILURE() << "the board at " << Describe(board) << " leaves the screen";
    clear = false;
  }
  for (const char* name : kInterface) {
    const engine::GameObject* element = Named(game.runtime().world(), name);
    if (!element) {
      ADD_FAILURE() << "no " << name;
      clear = false;
      continue;
    }
    std::vector<Rect> rects;
    CollectRects(*element, screen, rects);
    for (const Rect& r : rects)
      if (Overlap(board, r)) {
        ADD_FAILURE() << name << " at " << Describe(r) << " covers the board at " << Describe(board);
        clear = false;
        break;
      }
  }
  return clear;
}

// From 6:5 on.
bool Wide(Vec2 screen) { return screen.x * 5 >= screen.y * 6; }

// The room the interface leaves: from the lowest edge of the elements in the
// screen's upper half to the highest of the lower half's; the screen's width
// on a tall screen. On a wide one the elements beside the screen's middle
// line bound it at the sides instead, and it stays centred on the screen.
Rect Room(GameHarness& game, Vec2 screen) {
  float top = 0, bottom = screen.y, left = 0, right = screen.x;
  const float middle = screen.x * 0.5f;
  for (const char* name : kInterface) {
    const engine::GameObject* element = Named(game.runtime().world(), name);
    if (!element) continue;  // reported by ExpectClear
    const Rect r = element->GetComponent<engine::UIRect>()->ScreenRect(screen);
    if (Wide(screen) && (r.x + r.w <= middle || r.x >= middle)) {
      if (r.x + r.w <= middle)
        left = std::max(left, r.x + r.w);
      else
        right = std::min(right, r.x);
    } else if (r.y + r.h * 0.5f < screen.y * 0.5f) {
      top = std::max(top, r.y + r.h);
    } else {
      bottom = std::min(bottom, r.y);
    }
  }
  const float half = std::min(middle - left, right - middle);
  return {middle - half, top, 2 * half, bottom - top};
}

// Everything of the element, shown now or not: the bounds of its rect and
// of its parts' (a notice's card, a tutorial's hand).
void Extend(const engine::GameObject& o, Vec2 screen, Rect& bounds) {
  if (const auto* rect = o.GetComponent<engine::UIRect>()) {
    const Rect r = rect->ScreenRect(screen);
    if (r.w > 0 && r.h > 0) bounds = bounds.w > 0 ? Bounds(Bounds(bounds, {r.x, r.y}), {r.x + r.w, r.y + r.h}) : r;
  }
  for (const engine::GameObject* child : o.children()) Extend(*child, screen, bounds);
}

Rect PlacedRect(GameHarness& game, const char* name, Vec2 screen) {
  const std::string path = name;
  const std::size_t slash = path.find('/');
  const engine::GameObject* element = Named(game.runtime().world(), path.substr(0, slash).c_str());
  if (element && slash != std::string::npos) {
    const engine::GameObject* parent = element;
    element = nullptr;
    for (const engine::GameObject* child : parent->children())
      if (child->name() == path.substr(slash + 1)) element = child;
  }
  if (!element) {
    ADD_FAILURE() << "no " << name;
    return {};
  }
  Rect bounds{};
  Extend(*element, screen, bounds);
  return bounds;
}

bool Inside(Rect r, Vec2 screen) {
  constexpr float kSlack = 0.01f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= screen.x + kSlack && r.y + r.h <= screen.y + kSlack;
}

// A wide screen's layout: the left column wholly left of the board and the
// right one wholly right of it, everything inside the screen, no two of the
// interface's elements over each other and no column over the other.
bool ExpectColumns(GameHarness& game, Vec2 screen) {
  const Rect board = BoardOnScreen(game.grid());
  const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  for (const char* name : kLeftColumn) {
    const Rect r = PlacedRect(game, name, screen);
    EXPECT_LE(r.x + r.w, board.x) << name << " at " << Describe(r) << " reaches the board at " << Describe(board);
    EXPECT_TRUE(Inside(r, screen)) << name << " at " << Describe(r) << " leaves the screen";
    for (const char* other : kRightColumn)
      EXPECT_FALSE(Overlap(r, PlacedRect(game, other, screen))) << name << " under " << other;
  }
  for (const char* name : kRightColumn) {
    const Rect r = PlacedRect(game, name, screen);
    EXPECT_GE(r.x, board.x + board.w) << name << " at " << Describe(r) << " reaches the board at " << Describe(board);
    EXPECT_TRUE(Inside(r, screen)) << name << " at " << Describe(r) << " leaves the screen";
  }
  for (std::size_t i = 0; i < std::size(kInterface); ++i)
    for (std::size_t j = i + 1; j < std::size(kInterface); ++j) {
      const Rect a = PlacedRect(game, kInterface[i], screen), b = PlacedRect(game, kInterface[j], screen);
      EXPECT_FALSE(Overlap(a, b)) << kInterface[i] << " at " << Describe(a) << " over " << kInterface[j] << " at "
                                  << Describe(b);
    }
  EXPECT_NEAR(board.x + board.w * 0.5f, screen.x * 0.5f, 1) << "the board at " << Describe(board) << " is off centre";
  const int banner = game.runtime().ads().AnchoredAdaptiveBannerSize().height;
  EXPECT_GT(banner, 0);
  EXPECT_LE(board.y + board.h, screen.y - static_cast<float>(banner))
      << "the board at " << Describe(board) << " reaches under the ad banner";
  return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == failures;
}

// Plays every shipped level in turn on each of `screens` and runs `check`
// on it; a check that answers false ends that screen's levels.
template <class F>
void OnEveryScreenAndLevel(std::span<const Screen> screens, F check) {
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    GameHarness game;
    StartOn(game, s.size, levels.front());
    for (const ShippedLevel& level : levels) {
      SCOPED_TRACE(level.name);
      Play(game, level);
      if (!check(game, s.size)) break;
    }
  }
}

ShippedLevel Tallest(const std::vector<ShippedLevel>& levels) {
  return *std::max_element(levels.begin(), levels.end(),
                           [](const auto& a, const auto& b) { return a.height < b.height; });
}

TEST(BoardFit, EveryShippedLevelFitsWholeClearOfTheInterfaceOnEveryScreen) {
  OnEveryScreenAndLevel(kScreens, [](GameHarness& game, Vec2 screen) {
    EXPECT_GT(game.grid().width(), 0);
    // The first level that fails tells enough of this screen.
    return game.grid().width() > 0 && ExpectClear(game, screen);
  });
}

TEST(BoardFit, TheBoardIsAsLargeAsTheRoomAllowsAndCentredInIt) {
  OnEveryScreenAndLevel(kScreens, [](GameHarness& game, Vec2 screen) {
    const Rect board = BoardOnScreen(game.grid()), room = Room(game, screen);
    // Within a margin of under half a cell on each side, one way fills the room.
    const float cell = board.w / static_cast<float>(game.grid().width());
    EXPECT_TRUE(board.w >= room.w - cell || board.h >= room.h - cell)
        << "board " << Describe(board) << " in room " << Describe(room);
    EXPECT_NEAR(board.x + board.w * 0.5f, room.x + room.w * 0.5f, 1);
    EXPECT_NEAR(board.y + board.h * 0.5f, room.y + room.h * 0.5f, 1);
    return true;
  });
}

TEST(BoardFit, OnAWideScreenTheInterfaceStandsInColumnsBesideTheCentredBoard) {
  OnEveryScreenAndLevel(kWideScreens, [](GameHarness& game, Vec2 screen) { return ExpectColumns(game, screen); });
}

TEST(BoardFit, OnA720pWindowEveryBoardIsAtLeastFourFifthsOfItsHeight) {
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  const Vec2 screen{1280, 720};
  GameHarness game;
  StartOn(game, screen, levels.front());
  for (const ShippedLevel& level : levels) {
    SCOPED_TRACE(level.name);
    Play(game, level);
    EXPECT_GE(BoardOnScreen(game.grid()).h, 0.8f * screen.y);
  }
}

// A desktop window dragged from tall to wide and back: the interface is laid
// out again each time, and back on the tall shape exactly as it first was.
TEST(BoardFit, TurningTheWindowLaysTheInterfaceOutAgain) {
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  const ShippedLevel tallest = Tallest(levels);
  const Vec2 tall{390, 844}, wide{1280, 720};
  GameHarness game;
  StartOn(game, tall, tallest);
  std::vector<Rect> first;
  for (const char* name : kRightColumn) first.push_back(PlacedRect(game, name, tall));
  for (const char* name : kLeftColumn) first.push_back(PlacedRect(game, name, tall));
  const Rect firstBoard = BoardOnScreen(game.grid());

  game.runtime().input().SetScreenSize(wide);
  game.Frames(1);
  EXPECT_TRUE(ExpectColumns(game, wide));
  EXPECT_TRUE(ExpectClear(game, wide));

  game.runtime().input().SetScreenSize(tall);
  game.Frames(1);
  std::vector<Rect> again;
  for (const char* name : kRightColumn) again.push_back(PlacedRect(game, name, tall));
  for (const char* name : kLeftColumn) again.push_back(PlacedRect(game, name, tall));
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_NEAR(again[i].x, first[i].x, 0.01f) << i;
    EXPECT_NEAR(again[i].y, first[i].y, 0.01f) << i;
    EXPECT_NEAR(again[i].w, first[i].w, 0.01f) << i;
    EXPECT_NEAR(again[i].h, first[i].h, 0.01f) << i;
  }
  const Rect board = BoardOnScreen(game.grid());
  EXPECT_NEAR(board.y, firstBoard.y, 0.01f);
  EXPECT_NEAR(board.h, firstBoard.h, 0.01f);
  EXPECT_TRUE(ExpectClear(game, tall));
}

// The interface may be hidden while a level is built (behind another screen);
// the board must still leave its places free, or the interface shown again
// would cover it.
TEST(BoardFit, HiddenInterfaceKeepsItsPlace) {
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  const ShippedLevel tallest = Tallest(levels);
  const Vec2 screen{1280, 720};  // the room's height decides there
  GameHarness game;
  StartOn(game, screen, tallest);
  std::vector<engine::GameObject*> hidden;
  for (const char* name : kInterface) {
    engine::GameObject* element = Named(game.runtime().world(), name);
    ASSERT_NE(element, nullptr) << name;
    element->SetActive(false);
    hidden.push_back(element);
  }
  Play(game, tallest);
  for (engine::GameObject* element : hidden) element->SetActive(true);
  EXPECT_TRUE(ExpectClear(game, screen));
}

// A desktop window turned narrower than the board was fitted for: the board
// is fitted again, or its outer columns would leave the screen.
TEST(BoardFit, AResizedWindowFitsTheBoardAgain) {
  const std::vector<ShippedLevel> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  const ShippedLevel tallest = Tallest(levels);
  GameHarness game;
  StartOn(game, {540, 960}, tallest);
  const Screen resized[] = {{"narrow", {300, 1000}}, {"wide", {1280, 720}}, {"back", {540, 960}}};
  for (const Screen& s : resized) {
    SCOPED_TRACE(s.name);
    game.runtime().input().SetScreenSize(s.size);
    game.Frames(1);
    EXPECT_TRUE(ExpectClear(game, s.size));
  }
}

}  // namespace
