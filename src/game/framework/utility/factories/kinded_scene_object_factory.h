#pragma once
// A factory of one template per kind. A template is listed with its kind, since
// an engine::Prefab is a function and cannot be asked for its kind before it
// is built. A kind without a template makes nothing: an error line
// "Prefab of type {kind} not found" and nullptr.
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/utility/factories/abs_scene_object_factory.h"
#include "game/framework/utility/factories/make_from_template.h"

namespace zu::tarn::framework::utility::factories {

template <class TEnum>
struct KindedPrefab {
  TEnum PrefabType{};
  engine::Prefab Prefab;
};

// A kind reads by the name its ToString gives, if it has one, else by number.
template <class TEnum>
std::string KindText(TEnum kind) {
  if constexpr (requires {
                  { ToString(kind) } -> std::convertible_to<std::string>;
                })
    return ToString(kind);
  else if constexpr (std::is_enum_v<TEnum>)
    return std::to_string(static_cast<long long>(kind));
  else
    return std::to_string(kind);
}

template <class T, class TArg, class TEnum>
class AbsSceneObjectFactory<T, TArg, TEnum> : public engine::Component {
 public:
  // Scene settings.
  std::vector<KindedPrefab<TEnum>> _prefabs;

  template <class U = T>
  U* Create(TEnum kind, engine::GameObject* parent = nullptr) {
    const engine::Prefab* prefab = GetPrefab(kind);
    if (!prefab) {
      engine::Log::Error("Prefab of type " + KindText(kind) + " not found");
      return nullptr;
    }
    return MakeFromTemplate<U>(gameObject().world(), *prefab, parent);
  }

  template <class U = T>
  U* GetItem(TEnum kind, TArg arg, engine::GameObject* parentContainer = nullptr) {
    U* item = Create<U>(kind, parentContainer);
    if (item) item->ReInitialize(arg);
    return item;
  }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  // The first template listed for the kind.
  const engine::Prefab* GetPrefab(TEnum kind) const {
    for (const KindedPrefab<TEnum>& entry : _prefabs)
      if (entry.PrefabType == kind) return &entry.Prefab;
    return nullptr;
  }
};

}  // namespace zu::tarn::framework::utility::factories
