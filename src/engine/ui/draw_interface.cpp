/*
 * Draws the interface in two passes: it first gathers the tint that each Clickable gives its
 * target image, then visits the elements and draws their enabled Image and Text components in
 * component order. The tints come first because a widget's graphic may sit on another object,
 * which the visit could reach before the widget.
 */
#include "engine/ui/draw_interface.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/live_registry.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/ui/clickable.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

void Draw(const Image& image, const UIElement& e, Color tint, Painter& painter) {
  const Color color = Multiply(image.color, tint);
  const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
  if (!image.visible || color.a <= 0 || fill <= 0 || e.screen.w <= 0 || e.screen.h <= 0) return;
  // Without a sprite the fill narrows the rectangle: 0.25 of a width of 200 draws the left 50.
  if (image.sprite.empty())
    painter.FillRect({e.screen.x, e.screen.y, e.screen.w * fill, e.screen.h}, color);
  else if (fill >= 1)
    painter.DrawSprite(image.sprite, e.screen, 0, color);
  else
    painter.DrawSpriteFilled(image.sprite, e.screen, fill, color);
}

void Draw(const Text& text, const UIElement& e, Painter& painter) {
  if (text.text.empty() || text.color.a <= 0 || e.screen.w <= 0 || e.screen.h <= 0) return;
  TextStyle style;
  // Font size is in reference pixels; pixelScale turns it into screen pixels.
  style.size = text.fontSize * e.pixelScale;
  style.color = text.color;
  style.align = text.alignment;
  style.bold = text.bold;
  const std::vector<std::string>* wrapped = text.wrap ? &text.WrappedLines(painter, style, e.screen.w) : nullptr;
  if (!wrapped || wrapped->empty()) {
    painter.DrawText(text.text, e.screen, style);
    return;
  }
  const std::vector<std::string>& lines = *wrapped;
  const float lineHeight = style.size * 1.25f;
  // Centres the block of lines: three lines at size 40 are 50 high each, 150 in all, so in a rect
  // 200 high the first starts 25 below the top. A block taller than the rect spills equally over
  // both edges.
  float y = e.screen.y + (e.screen.h - lineHeight * static_cast<float>(lines.size())) / 2;
  for (const std::string& l : lines) {
    painter.DrawText(l, {e.screen.x, y, e.screen.w, lineHeight}, style);
    y += lineHeight;
  }
}

}  // namespace

void DrawInterface(World& world, Painter& painter, Vec2 screenSize) {
  // Buttons and toggles tint the graphic they target.
  std::unordered_map<const Image*, Color> tints;
  // If several widgets target the same image, the last one in the registry sets its tint.
  for (const auto& e : LiveRegistry<Clickable>::In(world))
    if (const Image* target = e.item->TintTarget()) tints[target] = e.item->CurrentTint();

  VisitInterface(world, screenSize, [&](const UIElement& e) {
    for (const auto& component : e.object->components()) {
      if (component->destroyed() || !component->enabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component.get())) {
        const auto tint = tints.find(image);
        Draw(*image, e, tint == tints.end() ? Color::White() : tint->second, painter);
      } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
        Draw(*text, e, painter);
      }
    }
  });
}

}  // namespace engine
