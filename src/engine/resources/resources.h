#pragma once
// Data assets loaded by name from the assets folder. (Filled in by the services work.)
#include <string>

namespace engine {

class Resources {
 public:
  explicit Resources(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}
  const std::string& assetsFolder() const { return assetsFolder_; }

 private:
  std::string assetsFolder_;
};

}  // namespace engine
