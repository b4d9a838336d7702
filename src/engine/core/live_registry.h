#pragma once
// The components of one kind in each world that are active and enabled right
// now, in creation order, so the render pass and the interface never scan
// every object. A component holds a LiveEntry that joins in OnEnable and
// leaves in OnDisable; the world delivers OnEnable exactly when a component
// becomes enabled in an active hierarchy and OnDisable when it stops being so
// (teardown always disables first), so every listed item is active and enabled.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class World;

template <class T>
class LiveRegistry {
 public:
  struct Entry {
    T* item;
    std::uint64_t creation;  // the item's instanceId: ids grow with creation
  };

  static void Add(const World* world, T* item, std::uint64_t creation) {
    auto& list = Lists()[world];
    auto it = At(list, creation);
    if (it != list.end() && it->item == item) return;
    list.insert(it, Entry{item, creation});
  }

  // Never reads through `item`: called while it is being destroyed.
  static void Remove(const World* world, const T* item, std::uint64_t creation) {
    auto found = Lists().find(world);
    if (found == Lists().end()) return;
    auto& list = found->second;
    auto it = At(list, creation);
    if (it != list.end() && it->item == item) list.erase(it);
    if (list.empty()) Lists().erase(found);
  }

  // Creation order. Empty for a world without live items.
  static const std::vector<Entry>& In(const World& world) {
    static const std::vector<Entry> none;
    auto found = Lists().find(&world);
    return found == Lists().end() ? none : found->second;
  }

 private:
  static typename std::vector<Entry>::iterator At(std::vector<Entry>& list, std::uint64_t creation) {
    return std::lower_bound(list.begin(), list.end(), creation,
                            [](const Entry& e, std::uint64_t c) { return e.creation < c; });
  }

  static std::unordered_map<const World*, std::vector<Entry>>& Lists() {
    static std::unordered_map<const World*, std::vector<Entry>> lists;
    return lists;
  }
};

// A component's membership of LiveRegistry<T>, held as a member of the
// component: Join from OnEnable, Leave from OnDisable. It also leaves when the
// component is destroyed, so no list ever keeps a freed item.
template <class T>
class LiveEntry {
 public:
  LiveEntry() = default;
  LiveEntry(const LiveEntry&) = delete;
  LiveEntry& operator=(const LiveEntry&) = delete;
  ~LiveEntry() { Leave(); }

  // T must be complete here: call from the component's source file.
  void Join(T& item) {
    world_ = &item.gameObject().world();
    item_ = &item;
    creation_ = item.instanceId();
    LiveRegistry<T>::Add(world_, &item, creation_);
  }

  void Leave() {
    if (!world_) return;
    LiveRegistry<T>::Remove(world_, item_, creation_);
    world_ = nullptr;
  }

 private:
  const World* world_ = nullptr;  // set while listed
  const T* item_ = nullptr;
  std::uint64_t creation_ = 0;
};

}  // namespace engine
