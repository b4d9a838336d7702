#pragma once
// Carries messages between the members of one level of managers.
// (An interface, so an abstract class.)
#include "game/framework/core/base_event_args.h"
#include "game/framework/core/i_receivable.h"

namespace zu::tarn::framework::core {

class IMediator {
 public:
  virtual ~IMediator() = default;
  virtual void Add(IReceivable& receivable) = 0;
  // To every member but the sender.
  virtual void Broadcast(IReceivable& receivable, const BaseEventArgs& baseEventArgs) = 0;
};

}  // namespace zu::tarn::framework::core
