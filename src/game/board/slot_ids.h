#pragma once
// Ids that stay true: an index and a generation, handed around by value. A
// slot freed and used again gets a new generation, so an id kept from before
// reads as gone rather than naming whatever took its place, and removing one
// entry never renumbers the others.
#include <cstdint>
#include <limits>
#include <vector>

namespace board_rules {

template <class Tag>
struct SlotId {
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t index = kNone;
  std::uint32_t generation = 0;
  bool valid() const { return index != kNone; }
  bool operator==(const SlotId&) const = default;
};

using PieceId = SlotId<struct PieceTag>;
using ItemId = SlotId<struct ItemTag>;

template <class T, class Id>
class Slots {
 public:
  Id Add(T value) {
    std::uint32_t index = 0;
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    } else {
      index = free_.back();
      free_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.value = std::move(value);
    slot.live = true;
    return {index, slot.generation};
  }
  T* Get(Id id) {
    if (id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.live && slot.generation == id.generation ? &slot.value : nullptr;
  }
  const T* Get(Id id) const { return const_cast<Slots*>(this)->Get(id); }
  // The caller holds a live id; the value is kept for reuse of its buffers.
  T& operator[](Id id) { return slots_[id.index].value; }
  const T& operator[](Id id) const { return slots_[id.index].value; }
  void Remove(Id id) {
    if (!Get(id)) return;
    Slot& slot = slots_[id.index];
    slot.live = false;
    ++slot.generation;
    free_.push_back(id.index);
  }
  std::size_t capacity() const { return slots_.size(); }

 private:
  struct Slot {
    T value{};
    std::uint32_t generation = 0;
    bool live = false;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace board_rules
