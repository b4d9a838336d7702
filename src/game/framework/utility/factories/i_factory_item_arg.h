#pragma once
// Marks a type as the argument of factory items. (An interface, so an abstract
// class; it has no members.)
namespace zu::tarn::framework::utility::factories {

class IFactoryItemArg {
 public:
  virtual ~IFactoryItemArg() = default;
};

}  // namespace zu::tarn::framework::utility::factories
