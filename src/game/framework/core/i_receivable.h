#pragma once
// What takes messages: managers, presenters, and anything a mediator serves.
// (An interface, so an abstract class.)
#include "game/framework/core/base_event_args.h"

namespace zu::tarn::framework::core {

class IReceivable {
 public:
  virtual ~IReceivable() = default;
  virtual void Receive(const BaseEventArgs& baseEventArgs) = 0;
};

}  // namespace zu::tarn::framework::core
