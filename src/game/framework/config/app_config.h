#pragma once
// An app's identity and build numbers, kept for the app's own use (store
// pages, build scripts); the framework reads none of it.
#include <string>

namespace zu::tarn::framework::config {

struct AppConfig {
  std::string AppName;
  std::string AndroidPackageName;
  std::string iOSPackageName;
  int Version = 0;
  int Feature = 0;
  int BuildCount = 0;
  int iOSBuildNumber = 0;
  int AndroidBuildNumber = 0;
};

}  // namespace zu::tarn::framework::config
