#include "engine/tween/tweens.h"

namespace engine {
void Tweens::Update(const Time&) {}
void Tweens::OnDestroyed(const Object*) {}
void Tweens::SetCapacity(int, int) {}
}  // namespace engine
