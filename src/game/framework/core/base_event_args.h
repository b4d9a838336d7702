#pragma once
// Base of every message that managers, presenters and the mediator pass
// around. It has no members: a receiver tells messages apart by their derived
// class (dynamic_cast).
namespace zu::tarn::framework::core {

class BaseEventArgs {
 public:
  virtual ~BaseEventArgs() = default;

 protected:
  BaseEventArgs() = default;
  BaseEventArgs(const BaseEventArgs&) = default;
  BaseEventArgs& operator=(const BaseEventArgs&) = default;
};

}  // namespace zu::tarn::framework::core
