/*
 * Keeps the renderer listed for drawing from OnEnable until OnDisable.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

void SpriteRenderer::OnEnable() { live_.Join(*this); }

void SpriteRenderer::OnDisable() { live_.Leave(); }

}  // namespace engine
