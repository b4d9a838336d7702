#pragma once
// A pool over a factory of one template (see abs_scene_object_pooling.h).
#include "engine/core/game_object.h"
#include "game/framework/utility/pooling/abs_scene_object_pooling.h"
#include "game/framework/utility/pooling/scene_object_pool_base.h"

namespace zu::tarn::framework::utility::pooling {

template <class TFactory, class TFactoryItem, class TArg>
class AbsSceneObjectPooling<TFactory, TFactoryItem, TArg> : public SceneObjectPoolBase<TFactory, TFactoryItem, TArg> {
 public:
  // Makes poolSize items under poolTarget (or at the root without one).
  AbsSceneObjectPooling(TFactory& factory, int poolSize, bool willGrow, engine::GameObject* poolTarget = nullptr)
      : SceneObjectPoolBase<TFactory, TFactoryItem, TArg>(factory, poolSize, willGrow, poolTarget, Make) {}

  // See SceneObjectPoolBase::GetItemMadeBy.
  TFactoryItem* GetItem(TArg arg) { return this->GetItemMadeBy(arg, Make); }

 private:
  static TFactoryItem* Make(TFactory& factory, engine::GameObject* parent) { return factory.Create(parent); }
};

}  // namespace zu::tarn::framework::utility::pooling
