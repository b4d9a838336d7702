/*
 * Numbers each Object from a process-wide counter that starts at 1.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

}  // namespace engine
