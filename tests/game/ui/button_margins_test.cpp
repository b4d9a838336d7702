// Every button's words breathe: on every screen the layout is checked at,
// each text of a button (shown now or later: every face of a switch, every
// panel's buttons, the home screen's, a tag on a booster) keeps at least a
// tenth of the height of what it is printed on (the button, or a tag of its
// own inside it) clear on every side, as the real font measures it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/support/game_harness.h"
#include "game/support/screen_shapes.h"

namespace {

using blockfuze::testing::kShotScreens;
using blockfuze::testing::Screen;
using engine::Rect;
using engine::Vec2;

constexpr float kMarginOfHeight = 0.1f;

// What the words are printed on: the nearest drawn shape from the text up to its button.
const engine::GameObject* Ground(const engine::GameObject& text, const engine::GameObject& button) {
  for (const engine::GameObject* o = &text; o; o = o->parent()) {
    if (o != &text && o->GetComponent<engine::Image>()) return o;
    if (o == &button) return o;
  }
  return &button;
}

void Texts(const engine::GameObject& o, std::vector<const engine::Text*>& out) {
  if (const auto* text = o.GetComponent<engine::Text>()) out.push_back(text);
  for (const engine::GameObject* child : o.children()) Texts(*child, out);
}

std::string Path(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Where the words land: their measured box, placed in the text's rect as drawing places it.
Rect Ink(const engine::Text& text, Rect rect, float scale, engine::Painter& painter) {
  engine::TextStyle style;
  style.size = text.fontSize * scale;
  style.bold = text.bold;
  style.align = text.alignment;
  Vec2 size = painter.MeasureText(text.text, style);
  if (text.wrap) {
    const std::vector<std::string>& lines = text.WrappedLines(painter, style, rect.w);
    if (!lines.empty()) {
      size = {0, style.size * 1.25f * static_cast<float>(lines.size())};
      for (const std::string& line : lines) size.x = std::max(size.x, painter.MeasureText(line, style).x);
    }
  }
  const float x = text.alignment == engine::TextAlign::Left    ? rect.x
                  : text.alignment == engine::TextAlign::Right ? rect.x + rect.w - size.x
                                                               : rect.x + (rect.w - size.x) / 2;
  return {x, rect.y + (rect.h - size.y) / 2, size.x, size.y};
}

TEST(ButtonMargins, EveryButtonsTextKeepsATenthOfItsHeightClearOnEverySide) {
  auto canvas = engine::OffscreenCanvas::Create({64, 64});
  ASSERT_NE(canvas, nullptr);
  engine::Painter& painter = canvas->painter();
  for (const Screen& screen : kShotScreens) {
    SCOPED_TRACE(screen.name);
    blockfuze::testing::GameHarness game;
    game.SetScreenSize(screen.size);
    game.SetPref("Tutorial", 5);
    game.SetPref("Level", 8);
    game.Start();
    game.Seconds(2);  // the home screen's Play has popped in
    const float scale = engine::ReferenceScale(screen.size);
    int checked = 0;
    for (const engine::GameObject* o : game.runtime().world().Objects()) {
      if (!o->GetComponent<engine::Button>() || !o->GetComponent<engine::UIRect>()) continue;
      std::vector<const engine::Text*> texts;
      Texts(*o, texts);
      for (const engine::Text* text : texts) {
        if (text->text.empty()) continue;
        const engine::GameObject& ground = *Ground(text->gameObject(), *o);
        const Rect g = ground.GetComponent<engine::UIRect>()->ScreenRect(screen.size);
        // The words are drawn at the scale of their place: the screen's, times
        // the elements' own (a wide window's columns are scaled down whole).
        const float drawn = scale * text->gameObject().lossyScale().y;
        const Rect ink =
            Ink(*text, text->gameObject().GetComponent<engine::UIRect>()->ScreenRect(screen.size), drawn, painter);
        const float margin = kMarginOfHeight * g.h;
        ++checked;
        EXPECT_TRUE(ink.x >= g.x + margin - 0.5f && ink.x + ink.w <= g.x + g.w - margin + 0.5f &&
                    ink.y >= g.y + margin - 0.5f && ink.y + ink.h <= g.y + g.h - margin + 0.5f)
            << Path(text->gameObject()) << " \"" << text->text << "\": words at (" << ink.x - g.x << ", " << ink.y - g.y
            << ") " << ink.w << " x " << ink.h << " on " << Path(ground) << " of " << g.w << " x " << g.h << ", margin "
            << margin;
      }
    }
    EXPECT_GT(checked, 20) << "the buttons' words were found";
  }
}

}  // namespace
