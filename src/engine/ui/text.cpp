/*
 * Breaks text into lines greedily and keeps the result with the inputs it was measured for. The
 * returned reference is to that store, so a later call with other inputs changes it.
 */
#include "engine/ui/text.h"

namespace engine {

const std::vector<std::string>& Text::WrappedLines(Painter& painter, const TextStyle& style, float width) const {
  Wrapped& w = wrapped_;
  if (w.painter == &painter && w.text == text && w.size == style.size && w.bold == style.bold && w.width == width)
    return w.lines;
  w.painter = &painter;
  w.text = text;
  w.size = style.size;
  w.bold = style.bold;
  w.width = width;
  w.lines.clear();
  if (painter.MeasureText(text, style).x <= width) return w.lines;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A first word is taken unmeasured, so an overlong word cannot stall the loop.
    if (!line.empty() && painter.MeasureText(candidate, style).x > width) {
      w.lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    // Stepping past the text's end stops the loop.
    start = end + 1;
  }
  if (!line.empty()) w.lines.push_back(line);
  return w.lines;
}

}  // namespace engine
