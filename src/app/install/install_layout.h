#pragma once
// Where the game finds its data assets. An installed binary (PREFIX/bin)
// reads the copy installed with it (PREFIX/share/blockfuze); a binary still
// in its build tree reads the source tree's assets it was built from.
#include <string>

namespace blockfuze::app {

// The installed assets relative to `binaryFolder` when they are there (the
// containers' table marks them: the game cannot start without it), else
// `builtIn`.
std::string AssetsFolderFor(const std::string& binaryFolder, const std::string& builtIn);

// The same for this process's own binary.
std::string DefaultAssetsFolder();

}  // namespace blockfuze::app
