#pragma once
// A factory of one template. Made objects are inactive (see
// make_from_template.h); GetItem also readies the item for its argument.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/framework/utility/factories/abs_scene_object_factory.h"
#include "game/framework/utility/factories/i_factory_item.h"
#include "game/framework/utility/factories/make_from_template.h"

namespace zu::tarn::framework::utility::factories {

template <class T, class TArg>
class AbsSceneObjectFactory<T, TArg> : public engine::Component {
 public:
  // Scene settings.
  engine::Prefab _prefab;

  T* Create(engine::GameObject* parent = nullptr) { return MakeFromTemplate<T>(gameObject().world(), _prefab, parent); }

  T* GetItem(TArg arg, engine::GameObject* parentContainer = nullptr) {
    T* item = Create(parentContainer);
    if (item) item->ReInitialize(arg);
    return item;
  }

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace zu::tarn::framework::utility::factories
