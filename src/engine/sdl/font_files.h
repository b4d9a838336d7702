#pragma once
// Which DejaVu face files the text is drawn with: the copies an installed
// game carries in its assets' fonts/ folder, else the system's own.
#include <string>

namespace engine {

// The face for `bold` or regular text, for the assets in `assetsFolder`
// (empty: the system's faces alone).
std::string FontFile(const std::string& assetsFolder, bool bold);

}  // namespace engine
