#include "game/framework/core/type_short_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zu::tarn::framework::core {

std::string TypeShortName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop template arguments, then the namespaces and enclosing classes.
  if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace zu::tarn::framework::core
