/*
 * Keeps the object tree, derives world transforms from local ones and tells components when their
 * object becomes active or inactive. Only local position, angles and scale are stored; world
 * values are worked out through the parents on each request, so moving a parent moves its children
 * without further work. Activity likewise depends on the whole chain, and SetActive and SetParent
 * compare it before and after a change to decide whether lifecycle calls are due.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {

// Positive angles turn counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vec3 RotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero cannot be undone; 0 keeps infinities and NaN out of the stored local
// values.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  const bool after = activeInHierarchy();
  // Switching an object under an inactive parent changes only its own flag, so no lifecycle call
  // is made.
  if (before != after) OnHierarchyActiveChanged(after);
}

void GameObject::OnHierarchyActiveChanged(bool nowActive) {
  // Copy: a lifecycle call may add components.
  const auto comps = components_;
  for (const auto& c : comps) {
    // An earlier component's call may have destroyed this one, which the copied list still holds.
    if (c->destroyed_) continue;
    if (nowActive) {
      world_->Awaken(c.get());
      // Asked again because Awake may have switched the component or the object off.
      if (c->enabled_ && activeInHierarchy()) {
        world_->Enable(c.get());
        world_->QueueStart(c.get());
      }
    } else {
      world_->Disable(c.get());
    }
  }
  const auto kids = children_;
  // A child switched off itself was inactive before and stays so, along with everything below it.
  for (auto* child : kids)
    if (child->activeSelf_) child->OnHierarchyActiveChanged(nowActive);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the parent changes, because all three are computed through it.
  const Vec3 worldPos = position();
  const Vec3 worldEuler = eulerAngles();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = activeInHierarchy();
  if (parent_) {
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    const Vec3 pe = parent_ ? parent_->eulerAngles() : Vec3{};
    // A world angle of 90 under a parent at 30 is stored as 60, and a world scale of 6 under a
    // parent scale of 2 as 3.
    localEuler_ = worldEuler - pe;
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) OnHierarchyActiveChanged(nowActive);
}

Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_; }

Vec3 GameObject::eulerAngles() const { return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_; }

void GameObject::SetEulerAngles(Vec3 world) { localEuler_ = parent_ ? world - parent_->eulerAngles() : world; }

Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

// Scales, turns, then moves. With position (10, 0), scale 2 and a z angle of 90, the local point
// (1, 0) becomes (2, 0), then (0, 2), then (10, 2). InverseTransformPoint undoes the steps in
// reverse order.
Vec3 GameObject::TransformPoint(Vec3 local) const {
  return position() + RotateZ(lossyScale().Scaled(local), eulerAngles().z);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 d = RotateZ(world - position(), -eulerAngles().z);
  const Vec3 s = lossyScale();
  return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

void GameObject::MarkPersistent() {
  // Like the engines it imitates, only a root object can survive on its own.
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

// Looks up the current root each time, so the answer can change when the object gets another
// parent.
bool GameObject::persistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

// The owner is set first because the lifecycle calls may use gameObject(). The update order is
// asked for here, before the world registers the component. On an inactive object, Awake and the
// rest wait until it becomes active.
void GameObject::AttachComponent(std::shared_ptr<Component> c) {
  c->owner_ = this;
  c->order_ = c->UpdateOrder();
  components_.push_back(c);
  world_->Register(c.get());
  if (activeInHierarchy()) {
    world_->Awaken(c.get());
    if (c->enabled_ && activeInHierarchy() && !c->destroyed_) {
      world_->Enable(c.get());
      world_->QueueStart(c.get());
    }
  }
}

}  // namespace engine
