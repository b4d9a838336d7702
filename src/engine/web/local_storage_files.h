#pragma once
// The preference store's file operations over the page's localStorage: a
// path is a key ("blockfuze:" + path), a folder the keys under its prefix.
// A write is kept in memory and set as one item when the file is closed, so
// a rename (copy, then remove) is the only step a reader can see half done,
// and it runs whole within one frame: the page has one thread. Nothing needs
// syncing, and the lock is the page's own (two tabs may share the storage;
// the last write wins, as with two copies of the desktop game).
#include <memory>

#include "engine/prefs/file_layer.h"

namespace engine {

std::shared_ptr<FileLayer> LocalStorageFiles();

}  // namespace engine
