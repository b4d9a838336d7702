#include "engine/routine/routines.h"

namespace engine {
void Routines::ResumeAfterUpdate(const Time&) {}
void Routines::ResumeEndOfFrame(const Time&) {}
void Routines::OnDestroyed(const Object*) {}
}  // namespace engine
