/*
 * Keeps the members of one level in joining order and hands a message to the others synchronously,
 * before Broadcast returns.
 */
#include "game/framework/core/base_mediator.h"

#include <algorithm>

namespace zu::tarn::framework::core {

void BaseMediator::Add(IReceivable& receivable) {
  const bool held = std::any_of(_receivables.begin(), _receivables.end(),
                                [&](const ReceivableRef& r) { return r.get() == &receivable; });
  if (!held) _receivables.emplace_back(receivable);
}

void BaseMediator::Broadcast(IReceivable& sender, const BaseEventArgs& baseEventArgs) {
  // A snapshot: a receiver may add members while it handles the message.
  const std::vector<ReceivableRef> snapshot = _receivables;
  for (const ReceivableRef& ref : snapshot) {
    // Read afresh for each entry, so a member torn down by an earlier receiver is skipped.
    IReceivable* receivable = ref.get();
    if (receivable && receivable != &sender) receivable->Receive(baseEventArgs);
  }
}

}  // namespace zu::tarn::framework::core
