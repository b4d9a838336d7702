#pragma once
// The mediator of one level of managers: a message one member broadcasts goes
// to every other member, in the order they joined.
#include <vector>

#include "game/framework/core/i_mediator.h"
#include "game/framework/core/receivable_ref.h"

namespace zu::tarn::framework::core {

class BaseMediator : public IMediator {
 public:
  // A receivable already registered is kept once, silently.
  void Add(IReceivable& receivable) final;
  // Never back to the sender (compared by identity). Members that join during
  // a broadcast get the next one; members torn down are skipped.
  void Broadcast(IReceivable& sender, const BaseEventArgs& baseEventArgs) override;

 protected:
  std::vector<ReceivableRef> _receivables;
};

}  // namespace zu::tarn::framework::core
