/*
 * Runs objects and components from creation to teardown. Components that want updates sit in a
 * list sorted by order and then age; starts and destructions wait in queues of handles, so an
 * entry whose target has gone reads as null and is skipped. TearDown empties an object's place in
 * the list at once, and CompactObjects closes the gaps afterwards, which keeps indexes steady
 * while a walk is under way. Flags on each component keep its callbacks from running twice.
 */
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

World::World() = default;

World::~World() { DestroyAll(); }

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  obj->seq_ = nextSeq_++;
  // The object remembers its own index so that TearDown can empty its entry without a search;
  // CompactObjects must keep the two in step.
  obj->slot_ = objects_.size();
  objects_.push_back(obj);
  if (parent) obj->SetParent(parent, false);
  return *obj;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent, Vec3 worldPosition) {
  GameObject& root = prefab(*this, parent);
  // Covers a prefab that ignored the parent it was given. The position is set after this, since it
  // is meant in world space under the final parent.
  if (parent && root.parent() != parent) root.SetParent(parent, true);
  root.SetPosition(worldPosition);
  return root;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyQueued_ || object->destroyed_) return;
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object);
}

// Unlike objects, components carry no queued flag, so one may be queued twice; FlushDestroyed
// skips the second entry because its handle is empty by then.
void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  componentDestroyQueue_.emplace_back(component);
}

// An object already waiting in the destroy queue may come here too: its handle empties now and the
// later flush passes over it.
void World::DestroyImmediate(GameObject* object) {
  if (!object || object->destroyed_) return;
  TearDown(object);
  CompactObjects();
}

void World::Register(Component* c) {
  c->seq_ = nextSeq_++;
  // Most components (sprites, colliders, items) never update: keep them off
  // the list the frame walks.
  if (!c->WantsUpdate()) return;
  if (iteratingUpdates_) updateListDirty_ = true;
  // Keep (order, seq) ascending. New components have the largest seq, so they
  // go after every component of their order.
  auto it = std::upper_bound(updateList_.begin(), updateList_.end(), c, [](const Component* a, const Component* b) {
    if (!b) return false;
    return a->order_ < b->order_;
  });
  if (iteratingUpdates_) {
    // Never shift the list under a running loop: append and sort afterwards.
    updateList_.push_back(c);
  } else {
    updateList_.insert(it, c);
  }
}

void World::Unregister(Component* c) {
  if (!c->WantsUpdate()) return;
  auto it = std::find(updateList_.begin(), updateList_.end(), c);
  if (it == updateList_.end()) return;
  // A running UpdateComponents walks by index, so the entry is blanked rather than erased; erasing
  // would shift the next component into this place and skip its update.
  if (iteratingUpdates_) {
    *it = nullptr;
    updateListDirty_ = true;
  } else {
    updateList_.erase(it);
  }
}

void World::Awaken(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  // Set before the call, so that an Awake which leads back here does not run twice. Enable and
  // Disable order their flag the same way.
  c->awoken_ = true;
  c->Awake();
}

void World::Enable(Component* c) {
  if (c->enabledCalled_ || c->destroyed_) return;
  c->enabledCalled_ = true;
  c->OnEnable();
}

void World::Disable(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  c->OnDisable();
}

void World::QueueStart(Component* c) {
  if (c->started_ || c->startQueued_ || c->destroyed_) return;
  c->startQueued_ = true;
  startQueue_.emplace_back(c);
}

void World::StartPending() {
  std::vector<Handle<Component>> batch;
  // Taking the queue whole means a component queued by some Start below waits for the next call,
  // and the vector being walked never grows.
  batch.swap(startQueue_);
  for (auto& h : batch) {
    Component* c = h.get();
    if (!c) continue;
    // Cleared even when the component is inactive and gets dropped here, so that QueueStart can
    // accept it again later.
    c->startQueued_ = false;
    if (c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::UpdateComponents() {
  iteratingUpdates_ = true;
  // The length is fixed up front: components registered during the loop are appended past n and
  // get no update in this pass.
  const std::size_t n = updateList_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    // enabledCalled_ is set exactly while the component is enabled in an active
    // hierarchy, so no walk up the parents is needed per component per frame.
    if (!c || !c->started_ || c->destroyed_ || !c->enabledCalled_) continue;
    c->Update();
  }
  iteratingUpdates_ = false;
  if (updateListDirty_) {
    updateListDirty_ = false;
    // Blanks must go before the sort, whose comparison dereferences both pointers.
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    std::stable_sort(updateList_.begin(), updateList_.end(), [](const Component* a, const Component* b) {
      return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
    });
  }
}

void World::TearDownComponent(Component* c) {
  if (c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  // A component that never awoke gets no OnDestroy. One that was enabled has had OnDisable first.
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  onDestroying.Invoke(c);
  Unregister(c);
}

void World::TearDown(GameObject* object) {
  if (object->destroyed_) return;
  object->destroyQueued_ = true;
  // A copy, because each child's teardown erases that child from children_.
  const auto kids = object->children_;
  for (auto* child : kids) TearDown(child);
  // Copying the shared pointers keeps every component alive through the callbacks, even if one
  // changes the owner's list.
  const auto comps = object->components_;
  for (const auto& c : comps) TearDownComponent(c.get());
  object->destroyed_ = true;
  // Listeners run with destroyed_ already set but before the handles are emptied and the parent
  // link is cut.
  onDestroying.Invoke(object);
  if (object->parent_) {
    auto& s = object->parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), object), s.end());
    object->parent_ = nullptr;
  }
  // Gone for every handle now, though a list being walked may hold it a while.
  for (const auto& c : object->components_) c->ReleaseSlot();
  object->ReleaseSlot();
  if (object->slot_ < objects_.size() && objects_[object->slot_].get() == object) {
    auto keep = std::move(objects_[object->slot_]);  // free after the list no longer holds it
    ++emptySlots_;
  }
}

// Slides the remaining objects down in creation order and renumbers them: with A, a gap and C, C
// moves from index 2 to 1 and the list shrinks to two.
void World::CompactObjects() {
  if (emptySlots_ == 0) return;
  emptySlots_ = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    objects_[i]->slot_ = kept;
    if (i != kept) objects_[kept] = std::move(objects_[i]);
    ++kept;
  }
  objects_.resize(kept);
}

void World::FlushDestroyed() {
  // Teardown callbacks may queue further destructions, so this repeats until both queues stay
  // empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Handle<Component>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c || c->destroyed_) continue;
      GameObject* owner = c->owner_;
      TearDownComponent(c);
      // The handles are emptied before the owner's list drops its pointer, which may free the
      // component.
      c->ReleaseSlot();
      auto& list = owner->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
    std::vector<Handle<GameObject>> objs;
    objs.swap(destroyQueue_);
    for (auto& h : objs)
      if (GameObject* o = h.get()) TearDown(o);
  }
  CompactObjects();
}

void World::DestroyAllExceptPersistent() {
  // Only the root's flag counts: a persistent child under an ordinary root is torn down with it.
  // RootObjects returns a separate list, so emptying entries does not disturb the walk.
  for (auto* root : RootObjects())
    if (!root->persistent_) TearDown(root);
  CompactObjects();
}

void World::DestroyAll() {
  for (auto* root : RootObjects()) TearDown(root);
  CompactObjects();
  // Cleared last, since the callbacks above may have queued more.
  startQueue_.clear();
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
}

// With duplicate names the earliest created active object wins; the search is linear over all
// entries.
GameObject* World::Find(const std::string& name) const {
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy() && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size() - emptySlots_);
  for (const auto& o : objects_)
    if (o && !o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && !o->parent_) out.push_back(o.get());
  return out;
}

}  // namespace engine
