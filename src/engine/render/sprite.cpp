/*
 * Joins a sprite's fields into one string, appending the path outside the fixed buffer so that its
 * length is not cut.
 */
#include "engine/render/sprite.h"

#include <cstdio>

namespace engine {

std::string Sprite::Key() const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%d/%.3f/%.3f/%.3f,%.3f,%.3f,%.3f/", static_cast<int>(shape), radius, thickness,
                color.r, color.g, color.b, color.a);
  return buf + path;
}

}  // namespace engine
