#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/live_registry.h"

namespace engine {

std::uint64_t SpriteRenderer::NextCreation() { return LiveRegistry<SpriteRenderer>::NextCreation(); }

SpriteRenderer::~SpriteRenderer() { SpriteRenderer::OnDisable(); }

void SpriteRenderer::OnEnable() {
  registeredIn_ = &gameObject().world();
  LiveRegistry<SpriteRenderer>::Add(registeredIn_, this, creation_);
}

void SpriteRenderer::OnDisable() {
  if (!registeredIn_) return;
  LiveRegistry<SpriteRenderer>::Remove(registeredIn_, this, creation_);
  registeredIn_ = nullptr;
}

}  // namespace engine
