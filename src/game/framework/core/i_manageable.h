#pragma once
// What can be placed under a parent manager. (An interface, so an abstract
// class.)
namespace zu::tarn::framework::core {

class BaseManager;

class IManageable {
 public:
  virtual ~IManageable() = default;
  virtual void InjectManager(BaseManager& manager) = 0;
};

}  // namespace zu::tarn::framework::core
