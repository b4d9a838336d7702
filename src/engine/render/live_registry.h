#pragma once
// The drawable components of each world that are active and enabled right
// now, in creation order, so the render pass never scans every object.
// Components add themselves when enabled and remove themselves when disabled
// (teardown always disables first).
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
    std::uint64_t creation;
  };

  static void Add(const World* world, T* item, std::uint64_t creation) {
    auto& list = Lists()[world];
    auto it = std::lower_bound(list.begin(), list.end(), creation,
                               [](const Entry& e, std::uint64_t c) { return e.creation < c; });
    if (it != list.end() && it->item == item) return;
    list.insert(it, Entry{item, creation});
  }

  static void Remove(const World* world, T* item, std::uint64_t creation) {
    auto found = Lists().find(world);
    if (found == Lists().end()) return;
    auto& list = found->second;
    auto it = std::lower_bound(list.begin(), list.end(), creation,
                               [](const Entry& e, std::uint64_t c) { return e.creation < c; });
    if (it != list.end() && it->item == item) list.erase(it);
    if (list.empty()) Lists().erase(found);
  }

  // Creation order. Empty for a world without live items.
  static const std::vector<Entry>& In(const World& world) {
    static const std::vector<Entry> none;
    auto found = Lists().find(&world);
    return found == Lists().end() ? none : found->second;
  }

  static std::uint64_t NextCreation() {
    static std::uint64_t next = 0;
    return ++next;
  }

 private:
  static std::unordered_map<const World*, std::vector<Entry>>& Lists() {
    static std::unordered_map<const World*, std::vector<Entry>> lists;
    return lists;
  }
};

}  // namespace engine
