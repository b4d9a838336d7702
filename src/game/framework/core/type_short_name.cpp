/*
 * Turns a runtime type into a bare class name, falling back to the raw name if demangling fails.
 */
#include "game/framework/core/type_short_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zu::tarn::framework::core {

std::string TypeShortName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  const std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Drop template arguments (nested ones too), then the namespaces and
  // enclosing classes.
  std::string name;
  int depth = 0;
  for (const char c : full) {
    if (c == '<') ++depth;
    if (depth == 0) name += c;
    if (c == '>' && depth > 0) --depth;
  }
  // Arguments must already be gone: ns::Box<a::B> is ns::Box here and yields Box.
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace zu::tarn::framework::core
