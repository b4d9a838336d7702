/*
 * Draw has an empty body: world and painter stay untouched.
 */
#include "engine/render/render_pass.h"

namespace engine {
void RenderPass::Draw(World&, Painter&, Vec2) {}
}  // namespace engine
