#pragma once
// Runtime options that read the shipped data assets of the source tree.
#include "engine/runtime/runtime.h"

namespace blockfuze::testing {

inline engine::RuntimeOptions ShippedAssets() {
  engine::RuntimeOptions options;
  options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  return options;
}

}  // namespace blockfuze::testing
