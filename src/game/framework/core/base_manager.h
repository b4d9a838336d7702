#pragma once
// A manager in a tree of managers. It has a parent manager (or none), sits on
// the mediator of its level, and keeps its children (sub-managers and
// presenters) in the order they joined. Messages go up to the parent
// (BroadcastUpward), sideways to the other members of the mediator
// (Broadcast) and down to the children (BroadcastDownward).
//
// The creation and start hooks are the component's Awake and Start. The
// mediators are plain objects shared by their members; the parent and the
// children are components, held weakly. Wiring twice is refused with an
// error line and keeps the first wiring.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/framework/core/base_event_args.h"
#include "game/framework/core/i_manageable.h"
#include "game/framework/core/i_mediator.h"
#include "game/framework/core/i_receivable.h"
#include "game/framework/core/receivable_ref.h"

namespace zu::tarn::framework::core {

class BaseManager : public engine::Component, public IReceivable, public IManageable {
 public:
  void Initialize(std::shared_ptr<IMediator> mediator);
  // The sub-managers, in order, share this manager's sub-mediator (made on
  // first use) and take this manager as their parent.
  void Initialize(std::shared_ptr<IMediator> mediator,
                  const std::vector<std::reference_wrapper<BaseManager>>& subManagers);
  void InjectMediator(std::shared_ptr<IMediator> mediator);
  void InjectManager(BaseManager& manager) final;
  void Add(IReceivable& receivable);

  void Receive(const BaseEventArgs& baseEventArgs) override = 0;
  virtual void ActionListener(const BaseEventArgs&) {}
  void OnAction(const BaseEventArgs& e) { ActionListener(e); }

 protected:
  virtual void BroadcastUpward(const BaseEventArgs& e);
  virtual void Broadcast(const BaseEventArgs& e);
  virtual void BroadcastDownward(const BaseEventArgs& e);

  engine::Handle<BaseManager> _manager;
  std::shared_ptr<IMediator> _mediator;
  std::vector<ReceivableRef> receivables;

 private:
  std::shared_ptr<IMediator> _subMediator;
};

// How a child (a sub-manager or a presenter) takes its parent: `parent` is the
// child's own slot. A slot already set refuses with an error line naming the
// child's class and keeps the first wiring; otherwise the child joins the
// manager's children.
void JoinManager(engine::Handle<BaseManager>& parent, BaseManager& manager, IReceivable& child);

}  // namespace zu::tarn::framework::core
