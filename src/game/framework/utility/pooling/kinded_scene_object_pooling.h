#pragma once
// A pool over a factory of kinds (see abs_scene_object_pooling.h). Its first
// items are of the kind it was made with; GetItem hands out the first free
// item of any kind and makes one of the asked kind only when none is free.
#include "engine/core/game_object.h"
#include "game/framework/utility/pooling/abs_scene_object_pooling.h"
#include "game/framework/utility/pooling/scene_object_pool_base.h"

namespace zu::tarn::framework::utility::pooling {

template <class TFactory, class TFactoryItem, class TArg, class TEnum>
class AbsSceneObjectPooling<TFactory, TFactoryItem, TArg, TEnum>
    : public SceneObjectPoolBase<TFactory, TFactoryItem, TArg> {
 public:
  AbsSceneObjectPooling(TFactory& factory, TEnum kind, int poolSize, bool willGrow,
                        engine::GameObject* poolTarget = nullptr)
      : SceneObjectPoolBase<TFactory, TFactoryItem, TArg>(factory, poolSize, willGrow, poolTarget, MakeOf(kind)) {}

  // See SceneObjectPoolBase::GetItemMadeBy.
  TFactoryItem* GetItem(TEnum kind, TArg arg) { return this->GetItemMadeBy(arg, MakeOf(kind)); }

 private:
  static auto MakeOf(TEnum kind) {
    return [kind](TFactory& factory, engine::GameObject* parent) {
      return factory.template Create<TFactoryItem>(kind, parent);
    };
  }
};

}  // namespace zu::tarn::framework::utility::pooling
