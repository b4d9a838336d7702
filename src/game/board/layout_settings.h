#pragma once
// Fits the orthographic camera to a grid of cells: the cells, with the margins
// of `Padding` around them (in cells), as large as fit in the room the screen's
// interface leaves to the board, and centred in that room. Keeps its last
// results.
#include "engine/core/math.h"
#include "game/board/padding.h"

namespace engine {
class Camera;
}

class LayoutSettings {
 public:
  static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;  // before the first fit

  // `area`: the room for the board on a screen of `screenSize`, in pixels.
  static void Initialize(int row, int column, engine::Vec2 screenSize, engine::Rect area, Padding padding);
  // For the camera's screen, with the room its world's interface leaves (BoardArea).
  static void FitToScreen(int row, int column, const engine::Camera& camera, Padding padding);

  static inline engine::Vec2 ScreenSize{};  // of the last fit
  static inline float Aspect = 0;           // its width / height
  static inline float OrthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
  static inline engine::Vec2 CameraPosition{};  // the camera's world x, y
  static inline engine::Rect Area{};
  static inline int Row = 0;
  static inline int Column = 0;
  static inline ::Padding Padding{};
};
