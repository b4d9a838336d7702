#pragma once
// What the layout tests share: a window shape with its name, the shapes
// scripts/screens shoots, and a screen rectangle in words for a failure.
#include <string>

#include "engine/core/math.h"

namespace blockfuze::testing {

struct Screen {
  const char* name;
  engine::Vec2 size;
};

inline constexpr Screen kShotScreens[] = {
    {"1080x1920", {1080, 1920}}, {"540x960", {540, 960}},   {"390x844", {390, 844}},     {"360x800", {360, 800}},
    {"720x1280", {720, 1280}},   {"1280x720", {1280, 720}}, {"1920x1080", {1920, 1080}}, {"1024x768", {1024, 768}}};

inline std::string Describe(const engine::Rect& r) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "(" + string at -O3.
  std::string text = "(";
  text += std::to_string(r.x);
  text += ", ";
  text += std::to_string(r.y);
  text += ") ";
  text += std::to_string(r.w);
  text += " x ";
  text += std::to_string(r.h);
  return text;
}

}  // namespace blockfuze::testing
