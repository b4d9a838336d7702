#include "game/framework/utility/level_utility.h"

#include <cstdint>
#include <string>

#include "engine/core/log.h"

namespace zu::tarn::framework::utility {

int LevelUtility::GetRestrictedLevelId(int levelId, int restrictionId, int levelCount) {
  // 64-bit arithmetic: differences of ints cannot overflow, and the remainder
  // keeps the dividend's sign as the id rule wants.
  const std::int64_t id = levelId, restriction = restrictionId, count = levelCount;
  if (count <= restriction || count == 0) {
    engine::Log::Warning("GetRestrictedLevelId: levelCount " + std::to_string(levelCount) +
                         " must be above restrictionId " + std::to_string(restrictionId) + " and not 0");
    return levelId;
  }
  if (id < count) return static_cast<int>(id % count);
  return static_cast<int>((id - restriction) % (count - restriction) + restriction);
}

}  // namespace zu::tarn::framework::utility
