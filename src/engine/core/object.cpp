/*
 * Numbers each object from one process-wide counter and holds its handle slot until ReleaseSlot
 * blanks the id.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), slotId_(SlotsOf<Object>().Acquire(this)) {}

Object::~Object() { ReleaseSlot(); }

void Object::ReleaseSlot() {
  SlotsOf<Object>().Release(slotId_);
  slotId_ = {};
}

}  // namespace engine
