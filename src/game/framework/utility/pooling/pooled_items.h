#pragma once
// The list the scene-object pools share: weak handles to the pooled items, in
// the order they were made.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace zu::tarn::framework::utility::pooling {

template <class TFactoryItem>
class PooledItems {
 public:
  void Append(TFactoryItem* item) {
    if (item) items_.emplace_back(item);
  }
  // Entries, torn-down ones included (they still count towards the size).
  int Count() const { return static_cast<int>(items_.size()); }

  // The first live item whose own object is inactive, or nullptr. The item's
  // own flag, not its place in the hierarchy, so that items under an inactive
  // pool target are not handed out twice.
  TFactoryItem* FirstFree() const {
    for (const engine::Handle<TFactoryItem>& h : items_)
      if (TFactoryItem* item = h.get(); item && !item->gameObject().activeSelf()) return item;
    return nullptr;
  }

  void HideAll() const {
    for (const engine::Handle<TFactoryItem>& h : items_)
      if (TFactoryItem* item = h.get()) item->gameObject().SetActive(false);
  }

  // Destroys the live items' objects and drops them from the list; entries of
  // items already gone stay.
  void RemoveAll() {
    std::erase_if(items_, [](const engine::Handle<TFactoryItem>& h) {
      TFactoryItem* item = h.get();
      if (!item) return false;
      engine::GameObject& object = item->gameObject();
      object.world().Destroy(&object);
      return true;
    });
  }

  std::vector<TFactoryItem*> Live() const {
    std::vector<TFactoryItem*> out;
    for (const engine::Handle<TFactoryItem>& h : items_)
      if (TFactoryItem* item = h.get()) out.push_back(item);
    return out;
  }

 private:
  std::vector<engine::Handle<TFactoryItem>> items_;
};

}  // namespace zu::tarn::framework::utility::pooling
