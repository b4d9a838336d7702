#pragma once
// Keys the desktop conventions read. The Android back button arrives as
// Escape, so one key closes a panel on every platform.
namespace engine {

enum class Key { Escape };

}  // namespace engine
