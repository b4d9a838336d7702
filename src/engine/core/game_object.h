/*
 * Holds one node of the object tree and the templates that add and look up its components. Parent
 * and child links are plain pointers that own nothing: the World's list holds the objects, and
 * each object shares ownership of its components. World is a friend because it numbers objects,
 * queues their destruction and takes them apart. Objects come from World::CreateObject, which uses
 * make_shared; a Handle to an object that no shared_ptr holds would read empty.
 */
#pragma once
// A world object: name, place in the hierarchy, transform, active flag and
// components. Positions are 2D game positions with a z kept for ordering;
// rotation is Euler angles in degrees (only z turns the 2D hierarchy).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Hierarchy
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; with worldPositionStays the world position, rotation and
  // scale are kept, otherwise the local values are.
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  // Active state
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Transform
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Kept alive across scene loads.
  void MarkPersistent();
  bool persistent() const;
  bool destroyQueued() const { return destroyQueued_; }

 private:
  friend class World;
  void AttachComponent(std::shared_ptr<Component> c);
  void OnHierarchyActiveChanged(bool nowActive);

  World* world_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  bool activeSelf_ = true;
  bool persistent_ = false;
  // Set by World::Destroy so that a second request is ignored; the object stays in the world until
  // the queue is flushed.
  bool destroyQueued_ = false;
  // Set by World::TearDown after the children and components are done; Find, Objects and
  // RootObjects skip the object from then on.
  bool destroyed_ = false;
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::One();
  Vec3 localEuler_{};
  std::vector<std::shared_ptr<Component>> components_;
  // Drawn from the same World counter that numbers components.
  std::uint64_t seq_ = 0;
  std::size_t slot_ = 0;  // index in the world's object list
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto c = std::make_shared<T>(std::forward<Args>(args)...);
  // Taken before the move below, which leaves c empty.
  T& ref = *c;
  AttachComponent(std::move(c));
  return ref;
}

// The dynamic_cast lets T be a base class or interface as well as the exact type. The first match
// in list order wins, and destroyed components are passed over; nullptr means no match.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
  return out;
}

// Searches depth first: this object, then each child's whole subtree in turn. Every level repeats
// the active test, so an inactive child cuts off its branch unless includeInactive is set.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Walks in the same order as GetComponentInChildren but keeps every match: a root holding A with
// children holding B and C gives A, B, C.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto* child : children_) {
    auto sub = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace engine
