#pragma once
// The engine's one kind of weak reference, for scene objects and components,
// routines and tweens alike: an index and a generation, copied by value. Each
// kind of target has one slot table for the whole process, which maps a live
// id to its target. When a target goes, its slot's generation moves on, so
// every handle to it reads empty and never reaches whatever takes the slot
// next. A handle never keeps its target alive.
//
// Scene objects and components share Object's table (and give their id
// through slotId()); another kind names its own table with SlotKind. The
// tables serve the frame's thread only, as the rest of the world does.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: never issued, so a default id is empty
  bool operator==(const SlotId&) const = default;
};

// Generation is a parameter only so that a test can run a small one to its
// end; the engine's tables count to 2^32 - 1.
template <class Target, class Generation = std::uint32_t>
class SlotTable {
 public:
  SlotId Acquire(Target* target) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(entries_.size());
      entries_.push_back({});
    }
    Entry& e = entries_[index];
    e.target = target;
    ++live_;
    return {index, e.generation};
  }

  // Empties every handle to the target; a stale or empty id is left alone.
  void Release(SlotId id) {
    if (!Find(id)) return;
    Entry& e = entries_[id.index];
    e.target = nullptr;
    --live_;
    // A slot whose generation would wrap round is never used again, so no
    // handle, however old, can ever match a later target.
    if (e.generation == std::numeric_limits<Generation>::max()) {
      ++retired_;
      return;
    }
    ++e.generation;
    free_.push_back(id.index);
  }

  Target* Find(SlotId id) const {
    if (id.index >= entries_.size()) return nullptr;
    const Entry& e = entries_[id.index];
    return e.generation == id.generation ? e.target : nullptr;
  }

  std::size_t live() const { return live_; }
  std::size_t retired() const { return retired_; }

 private:
  struct Entry {
    Target* target = nullptr;
    Generation generation = 1;
  };
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
  std::size_t retired_ = 0;
};

// The one table of a kind. Never destroyed: a target that outlives the
// program's other statics can still leave it.
template <class Root>
SlotTable<Root>& SlotsOf() {
  static SlotTable<Root>* const table = new SlotTable<Root>;
  return *table;
}

class Object;

// The table a kind of target lives in, by the type its slots hold.
template <class T>
struct SlotKind {
  using type = Object;
};
template <class T>
struct SlotKind<const T> : SlotKind<T> {};

// Reads empty (nullptr) once the target is gone. T may be incomplete where a
// handle is only held or tested; it must be complete where it is made or
// dereferenced.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  // For the owner of a table, which hands out the ids it acquired.
  explicit Handle(SlotId id) : id_(id) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : id_(other.id()) {}

  void Reset(T* target = nullptr) { id_ = target ? target->slotId() : SlotId{}; }

  T* get() const { return static_cast<T*>(Find()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return Find() != nullptr; }
  bool operator==(const Handle& o) const { return Find() == o.Find(); }
  bool operator==(const T* p) const { return get() == p; }

  SlotId id() const { return id_; }

 private:
  // Needs no complete T, so a declared-only type can still be tested.
  auto* Find() const { return SlotsOf<typename SlotKind<T>::type>().Find(id_); }

  SlotId id_;
};

}  // namespace engine
