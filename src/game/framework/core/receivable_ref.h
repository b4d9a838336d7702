#pragma once
// A receivable held by a mediator or a manager. When the receivable is a
// scene object (a component), the reference is weak: it reads empty once the
// component is torn down, so a message never reaches freed memory. A plain
// receivable is kept alive by whoever made it.
#include "engine/core/object.h"
#include "game/framework/core/i_receivable.h"

namespace zu::tarn::framework::core {

class ReceivableRef {
 public:
  explicit ReceivableRef(IReceivable& receivable)
      : raw_(&receivable), object_(dynamic_cast<engine::Object*>(&receivable)), isSceneObject_(object_) {}

  // nullptr once a scene object is gone.
  IReceivable* get() const { return !isSceneObject_ || object_ ? raw_ : nullptr; }

 private:
  IReceivable* raw_;
  engine::Handle<engine::Object> object_;
  bool isSceneObject_;
};

}  // namespace zu::tarn::framework::core
