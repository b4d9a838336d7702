#pragma once
// A pool over a factory of kinds (see abs_scene_object_pooling.h). Its first
// items are of the kind it was made with; GetItem hands out the first free
// item of any kind and makes one of the asked kind only when none is free.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/framework/utility/pooling/abs_scene_object_pooling.h"
#include "game/framework/utility/pooling/pooled_items.h"

namespace zu::tarn::framework::utility::pooling {

template <class TFactory, class TFactoryItem, class TArg, class TEnum>
class AbsSceneObjectPooling<TFactory, TFactoryItem, TArg, TEnum> {
 public:
  AbsSceneObjectPooling(TFactory& factory, TEnum kind, int poolSize, bool willGrow,
                        engine::GameObject* poolTarget = nullptr)
      : _factory(&factory), _poolSize(poolSize), _willGrow(willGrow), _poolTarget(poolTarget) {
    for (int i = 0; i < poolSize; ++i) MakeItem(kind);
  }
  virtual ~AbsSceneObjectPooling() = default;
  AbsSceneObjectPooling(const AbsSceneObjectPooling&) = delete;
  AbsSceneObjectPooling& operator=(const AbsSceneObjectPooling&) = delete;

  TFactoryItem* GetItem(TEnum kind, TArg arg) {
    TFactoryItem* item = _pooledItems.FirstFree();
    if (!item) {
      if (!_willGrow && _pooledItems.Count() >= _poolSize) return nullptr;
      item = MakeItem(kind);
    }
    if (item) item->ReInitialize(arg);
    return item;
  }

  void HideAllObjects() { _pooledItems.HideAll(); }
  void RemoveAllObjects() { _pooledItems.RemoveAll(); }
  std::vector<TFactoryItem*> Items() const { return _pooledItems.Live(); }

  void Dispose() { Dispose(true); }

 protected:
  virtual void Dispose(bool explicitCall) {
    if (_alreadyDisposed) return;
    if (explicitCall) {
      engine::Log::Info("Not in the destructor");
      RemoveAllObjects();
    }
    _alreadyDisposed = true;
  }

 private:
  TFactoryItem* MakeItem(TEnum kind) {
    TFactory* factory = _factory.get();
    if (!factory) {
      engine::Log::Error("The pool's factory is gone");
      return nullptr;
    }
    TFactoryItem* item = factory->template Create<TFactoryItem>(kind, _poolTarget.get());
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
