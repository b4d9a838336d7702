/*
 * Each model owns one event: adding a handler returns the id needed to remove it, and
 * OnPropertyChanged passes the model itself as sender.
 */
#include "game/framework/core/base_model.h"

namespace zu::tarn::framework::core {

BaseModel::ListenerId BaseModel::AddPropertyChanged(PropertyChangedEventHandler handler) {
  return propertyChanged_.Add(std::move(handler));
}

bool BaseModel::RemovePropertyChanged(ListenerId id) { return propertyChanged_.Remove(id); }

void BaseModel::OnPropertyChanged(const std::string& propertyName) {
  // Leaving early avoids copying the name when nobody listens.
  if (propertyChanged_.Empty()) return;
  const PropertyChangedEventArgs args{propertyName};
  propertyChanged_.Invoke(*this, args);
}

}  // namespace zu::tarn::framework::core
