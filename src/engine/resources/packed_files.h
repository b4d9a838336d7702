#pragma once
// An asset pack seen as files under one folder ("/assets/LevelDatas/x.json"
// is the pack's "LevelDatas/x.json"), for the readers that take a FileLayer.
// Read-only: every write is refused. Reads refuse what the disk would, in
// the same words: no such file, a folder, a file past the reader's limit.
#include <memory>
#include <string>

#include "engine/prefs/file_layer.h"
#include "engine/resources/asset_pack.h"

namespace engine {

// `table` views bytes that must outlive the layer.
std::shared_ptr<FileLayer> PackedFiles(std::string folder, AssetPackTable table);

}  // namespace engine
