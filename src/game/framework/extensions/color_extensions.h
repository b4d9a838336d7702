#pragma once
// Changes only the alpha of a graphic's colour. Works on anything that has a
// colour: a public `color` field (sprite renderers, materials) or a
// color()/SetColor() pair (interface widgets).
#include <concepts>

#include "engine/core/math.h"

namespace zu::tarn::framework::extensions {

template <class G>
concept ColorAccessors = requires(G& g, engine::Color c) {
  { g.color() } -> std::convertible_to<engine::Color>;
  g.SetColor(c);
};

template <class G>
concept ColorField = requires(G& g) {
  { g.color } -> std::convertible_to<engine::Color>;
};

struct ColorExtensions {
  template <class G>
  requires ColorAccessors<G> || ColorField<G>
  static void SetAlpha(G& graphic, float alpha) {
    if constexpr (ColorAccessors<G>)
      graphic.SetColor(engine::Color(graphic.color()).WithAlpha(alpha));
    else
      graphic.color = engine::Color(graphic.color).WithAlpha(alpha);
  }
};

}  // namespace zu::tarn::framework::extensions
