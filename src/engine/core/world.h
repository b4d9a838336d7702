#pragma once
// The world holds every live object of the loaded scene (and the persistent
// ones), runs the component lifecycle and defers destruction to the end of
// the frame.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/services.h"

namespace engine {

// A template for objects: a function that builds the object tree in code, the
// way a template file would describe it. Returns the root. Copies share the
// one function, as lists of templates (a factory's, a board's) hand it on.
class Prefab {
 public:
  using Build = Callback<GameObject&(World&, GameObject* parent)>;

  Prefab() = default;
  Prefab(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): "no template"
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Prefab> && std::is_constructible_v<Build, F>) Prefab(F&& build)
  // NOLINT(google-explicit-constructor): stands where a lambda is passed
  {
    Build made(std::forward<F>(build));
    if (made) build_ = std::make_shared<const Build>(std::move(made));
  }

  explicit operator bool() const { return build_ != nullptr; }
  // An empty template is refused as an empty callback is (it ends the program).
  GameObject& operator()(World& world, GameObject* parent) const {
    return build_ ? (*build_)(world, parent) : Build()(world, parent);
  }

 private:
  std::shared_ptr<const Build> build_;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // What the runtime that owns this world lends its objects; a world of its
  // own (a test's) has only what it was handed.
  const Services& services() const { return services_; }
  void SetServices(const Services& services) { services_ = services; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds a prefab under parent and puts its root at a world position.
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent, Vec3 worldPosition);

  // Deferred to the end of the frame; children and components go with it.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destroys at once (scene unload, shutdown). Not for use inside updates.
  void DestroyImmediate(GameObject* object);

  // Lifecycle steps, called by the runtime in frame order.
  void StartPending();
  void UpdateComponents();
  void FlushDestroyed();
  void DestroyAllExceptPersistent();
  void DestroyAll();

  // Finding. Objects are listed in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindFirstObjectOfType(bool includeInactive = false) const;
  GameObject* Find(const std::string& name) const;
  std::vector<GameObject*> Objects() const;
  std::vector<GameObject*> RootObjects() const;

  // Raised just before an object or component is torn down, so that tweens
  // and routines bound to it can stop.
  Event<Object*> onDestroying;

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  void Awaken(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void TearDown(GameObject* object);
  void TearDownComponent(Component* c);
  void CompactObjects();

  // In creation order. A torn-down object's entry is emptied at once (so its
  // handles expire) and the list closes the gaps once per flush: every walk
  // skips empty entries.
  std::vector<std::shared_ptr<GameObject>> objects_;
  Services services_;
  std::size_t emptySlots_ = 0;
  std::vector<Component*> updateList_;  // sorted by (order, seq)
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::uint64_t nextSeq_ = 1;
  bool iteratingUpdates_ = false;
  bool updateListDirty_ = false;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& o : objects_) {
    if (!o || o->destroyed_) continue;
    for (const auto& c : o->components_) {
      auto* t = dynamic_cast<T*>(c.get());
      if (!t || c->destroyed()) continue;
      if (!includeInactive && !c->isActiveAndEnabled()) continue;
      out.push_back(t);
    }
  }
  return out;
}

template <class T>
T* World::FindFirstObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (!o || o->destroyed_) continue;
    for (const auto& c : o->components_) {
      auto* t = dynamic_cast<T*>(c.get());
      if (!t || c->destroyed()) continue;
      if (!includeInactive && !c->isActiveAndEnabled()) continue;
      return t;
    }
  }
  return nullptr;
}

}  // namespace engine
