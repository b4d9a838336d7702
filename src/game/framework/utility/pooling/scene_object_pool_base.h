#pragma once
// What the scene-object pools of one template and of kinds share (see
// abs_scene_object_pooling.h): the items, the rule for handing one out or
// making one, hiding, removing and disposing. Each pool says only how it makes
// an item: make(factory, poolTarget) returns the new item or nullptr.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/framework/utility/pooling/pooled_items.h"

namespace zu::tarn::framework::utility::pooling {

template <class TFactory, class TFactoryItem, class TArg>
class SceneObjectPoolBase {
 public:
  virtual ~SceneObjectPoolBase() = default;
  SceneObjectPoolBase(const SceneObjectPoolBase&) = delete;
  SceneObjectPoolBase& operator=(const SceneObjectPoolBase&) = delete;

  void HideAllObjects() { _pooledItems.HideAll(); }
  void RemoveAllObjects() { _pooledItems.RemoveAll(); }
  // The live items, in the order they were made.
  std::vector<TFactoryItem*> Items() const { return _pooledItems.Live(); }

  void Dispose() { Dispose(true); }

 protected:
  // Makes poolSize items under poolTarget (or at the root without one).
  template <class Make>
  SceneObjectPoolBase(TFactory& factory, int poolSize, bool willGrow, engine::GameObject* poolTarget, Make make)
      : _factory(&factory), _poolSize(poolSize), _willGrow(willGrow), _poolTarget(poolTarget) {
    for (int i = 0; i < poolSize; ++i) MakeItem(make);
  }

  // The first free item, or a new one while the pool may grow or holds fewer
  // than its size; nullptr when it may not. The item is readied for arg; it
  // stays inactive until the taker activates it.
  template <class Make>
  TFactoryItem* GetItemMadeBy(TArg arg, Make make) {
    TFactoryItem* item = _pooledItems.FirstFree();
    if (!item) {
      if (!_willGrow && _pooledItems.Count() >= _poolSize) return nullptr;
      item = MakeItem(make);
    }
    if (item) item->ReInitialize(arg);
    return item;
  }

  virtual void Dispose(bool explicitCall) {
    if (_alreadyDisposed) return;
    if (explicitCall) {
      engine::Log::Info("Not in the destructor");
      RemoveAllObjects();
    }
    _alreadyDisposed = true;
  }

 private:
  template <class Make>
  TFactoryItem* MakeItem(Make& make) {
    TFactory* factory = _factory.get();
    if (!factory) {
      engine::Log::Error("The pool's factory is gone");
      return nullptr;
    }
    TFactoryItem* item = make(*factory, _poolTarget.get());
    _pooledItems.Append(item);
    return item;
  }

  PooledItems<TFactoryItem> _pooledItems;
  engine::Handle<TFactory> _factory;
  int _poolSize;
  bool _willGrow;
  engine::Handle<engine::GameObject> _poolTarget;
  bool _alreadyDisposed = false;
};

}  // namespace zu::tarn::framework::utility::pooling
