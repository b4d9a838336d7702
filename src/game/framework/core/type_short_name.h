#pragma once
// The short name of an object's class (no namespace, no template arguments),
// as the framework's log lines name the class that refused something.
#include <string>
#include <typeinfo>

namespace zu::tarn::framework::core {

std::string TypeShortName(const std::type_info& type);

template <class T>
std::string ShortNameOf(const T& object) {
  return TypeShortName(typeid(object));
}

}  // namespace zu::tarn::framework::core
