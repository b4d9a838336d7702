#pragma once
// A text drawn inside its element's rect, vertically centred: one line, or
// with `wrap` as many lines as its width needs.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"

namespace engine {

class Text : public Component {
 public:
  std::string text;
  float fontSize = 48;  // reference pixels
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  bool wrap = false;  // break at spaces into lines that fit the rect's width

  // The lines `text` breaks into at `width` as `painter` measures it in
  // `style`: greedy at spaces, a word longer than the width on a line of its
  // own. Empty when the whole text fits on one line. Breaking measures every
  // word, so the lines are kept until the text, size, weight, width or
  // painter change.
  const std::vector<std::string>& WrappedLines(Painter& painter, const TextStyle& style, float width) const;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  struct Wrapped {
    const Painter* painter = nullptr;  // null: nothing kept yet
    std::string text;
    float size = 0, width = 0;
    bool bold = false;
    std::vector<std::string> lines;
  };
  mutable Wrapped wrapped_;
};

}  // namespace engine
