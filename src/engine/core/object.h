#pragma once
// Base of everything that lives in the world (objects and components). Any
// reference to one that may outlive it is an engine::Handle (handle.h).
#include <cstdint>

#include "engine/core/handle.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t instanceId() const { return instanceId_; }
  SlotId slotId() const { return slotId_; }

 private:
  friend class World;
  // Empties every handle to this object. The world does it when it lets go of
  // an object or component it tore down; the destructor does it for the rest.
  void ReleaseSlot();

  std::uint64_t instanceId_;
  SlotId slotId_;
};

}  // namespace engine
