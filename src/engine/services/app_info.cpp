/*
 * Answers from the options the lent services point to, each as a copy the caller owns; without
 * options, the result is an empty string.
 */
#include "engine/services/app_info.h"

#include "engine/services/runtime_options.h"

namespace engine {

std::string AppInfo::Version(const Services& services) {
  return services.options ? services.options->version : std::string();
}
std::string AppInfo::DataFolder(const Services& services) {
  return services.options ? services.options->dataFolder : std::string();
}
std::string AppInfo::UserFolder(const Services& services) {
  return services.options ? services.options->userFolder : std::string();
}

}  // namespace engine
