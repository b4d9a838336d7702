/*
 * Wires managers into a tree and passes messages along it. Members of a level share one mediator
 * for sideways traffic, while _manager and receivables hold the links up and down. Wiring has to
 * come first: without it an upward message ends in an error line and a sideways one in a warning,
 * and neither is delivered.
 */
#include "game/framework/core/base_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/framework/core/base_mediator.h"
#include "game/framework/core/type_short_name.h"

namespace zu::tarn::framework::core {

void BaseManager::Initialize(std::shared_ptr<IMediator> mediator) { InjectMediator(std::move(mediator)); }

void BaseManager::Initialize(std::shared_ptr<IMediator> mediator,
                             const std::vector<std::reference_wrapper<BaseManager>>& subManagers) {
  InjectMediator(std::move(mediator));
  // Kept across calls, so subs added by a later Initialize share a mediator with the earlier ones,
  // even if the mediator passed in that call was refused.
  if (!_subMediator) _subMediator = std::make_shared<BaseMediator>();
  for (BaseManager& sub : subManagers) {
    // The two steps refuse separately: a sub that already has a mediator keeps it, yet still joins
    // here if it has no parent.
    sub.InjectMediator(_subMediator);
    sub.InjectManager(*this);
  }
}

void BaseManager::InjectMediator(std::shared_ptr<IMediator> mediator) {
  if (_mediator) {
    engine::Log::Error("[_mediator] already added to [" + ShortNameOf(*this) + "]");
    return;
  }
  if (!mediator) {
    engine::Log::Error("[_mediator] is empty for [" + ShortNameOf(*this) + "]");
    return;
  }
  _mediator = std::move(mediator);
  _mediator->Add(*this);
}

void BaseManager::InjectManager(BaseManager& manager) { JoinManager(_manager, manager, *this); }

void BaseManager::Add(IReceivable& receivable) {
  // Compared by address; a child that was torn down reads null and so matches nothing.
  if (std::any_of(receivables.begin(), receivables.end(),
                  [&](const ReceivableRef& r) { return r.get() == &receivable; })) {
    engine::Log::Error("[receivables] already added to [" + ShortNameOf(*this) + "]");
    return;
  }
  receivables.emplace_back(receivable);
}

void BaseManager::BroadcastUpward(const BaseEventArgs& e) {
  // A root (or a manager whose parent is gone) has nowhere to send it.
  if (BaseManager* parent = _manager.get())
    parent->Receive(e);
  else
    engine::Log::Error("No _manager found for " + ShortNameOf(*this));
}

void BaseManager::Broadcast(const BaseEventArgs& e) {
  if (_mediator)
    _mediator->Broadcast(*this, e);
  else
    engine::Log::Warning("No _mediator found for " + ShortNameOf(*this));
}

void BaseManager::BroadcastDownward(const BaseEventArgs& e) {
  // A snapshot: a child may add children while it handles the message.
  const std::vector<ReceivableRef> snapshot = receivables;
  for (const ReceivableRef& ref : snapshot)
    if (IReceivable* child = ref.get()) child->Receive(e);
}

void JoinManager(engine::Handle<BaseManager>& parent, BaseManager& manager, IReceivable& child) {
  if (parent) {
    engine::Log::Error("[_manager] already added to [" + ShortNameOf(child) + "]");
    return;
  }
  parent = &manager;
  manager.Add(child);
}

}  // namespace zu::tarn::framework::core
