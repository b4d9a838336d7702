#pragma once
// The scene object that shows each piece or item of the board model, by the
// model's id: a stale id finds nothing, as does one whose object is gone.
#include <vector>

#include "engine/core/object.h"

template <class Id, class T>
class ViewMap {
 public:
  void Set(Id id, T* view) {
    if (!id.valid()) return;
    if (id.index >= slots_.size()) slots_.resize(id.index + 1);
    slots_[id.index] = {id.generation, engine::Handle<T>(view)};
  }
  T* Get(Id id) const {
    if (!id.valid() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.view.get() : nullptr;
  }
  void Forget(Id id) {
    if (Get(id)) slots_[id.index].view = nullptr;
  }
  void Clear() { slots_.clear(); }

 private:
  struct Slot {
    std::uint32_t generation = 0;
    engine::Handle<T> view;
  };
  std::vector<Slot> slots_;
};
