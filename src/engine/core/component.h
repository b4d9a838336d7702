#pragma once
// A component attaches behaviour to a GameObject and receives lifecycle calls
// from the world: Awake (when first active), OnEnable/OnDisable, Start (once,
// in the frame after it was made or first activated, before its first Update),
// Update (once per frame), OnDestroy.
#include "engine/core/object.h"
#include "engine/core/services.h"

namespace engine {

class GameObject;
class World;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  // The services of its world's runtime (core/services.h).
  const Services& services() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }
  // Start has been called (it is called once).
  bool started() const { return started_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Components update in ascending order, then in creation order. Input
  // sources run early so that their reports reach this frame's updates.
  virtual int UpdateOrder() const { return 0; }
  virtual bool WantsUpdate() const { return true; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  bool startQueued_ = false;
  int order_ = 0;
  std::uint64_t seq_ = 0;
};

}  // namespace engine
