#pragma once
// Root of the framework's models: a property-changed notification that tells
// listeners which property of the model was set.
#include <string>

#include "engine/core/event.h"

namespace zu::tarn::framework::core {

struct PropertyChangedEventArgs {
  std::string propertyName;
};

class BaseModel {
 public:
  using PropertyChangedEventHandler = engine::Callback<void(BaseModel& sender, const PropertyChangedEventArgs& e)>;
  using ListenerId = engine::Event<BaseModel&, const PropertyChangedEventArgs&>::Id;

  virtual ~BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;

  // Listeners are called in subscription order. A callable is removed by the
  // id it was added with; a member function by naming the same object and
  // member again.
  virtual ListenerId AddPropertyChanged(PropertyChangedEventHandler handler);
  virtual bool RemovePropertyChanged(ListenerId id);

  template <class T>
  ListenerId AddPropertyChanged(T* target, void (T::*method)(BaseModel&, const PropertyChangedEventArgs&)) {
    return propertyChanged_.Add(target, method);
  }
  template <class T>
  bool RemovePropertyChanged(T* target, void (T::*method)(BaseModel&, const PropertyChangedEventArgs&)) {
    return propertyChanged_.Remove(target, method);
  }

 protected:
  BaseModel() = default;
  // Does nothing without listeners; otherwise calls each once with this model.
  virtual void OnPropertyChanged(const std::string& propertyName);

 private:
  engine::Event<BaseModel&, const PropertyChangedEventArgs&> propertyChanged_;
};

}  // namespace zu::tarn::framework::core
