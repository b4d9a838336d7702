#pragma once
// Maps an ever-growing level id onto a fixed set of levels: past the last one,
// ids cycle through the levels from `restrictionId` on, so the first levels
// (a tutorial, say) are played once only.
namespace zu::tarn::framework::utility {

class LevelUtility {
 public:
  LevelUtility() = default;

  // Ids below `levelCount` map to themselves (by remainder); later ids cycle
  // through restrictionId .. levelCount - 1. Needs levelCount > restrictionId;
  // otherwise the id comes back unchanged, with a warning.
  static int GetRestrictedLevelId(int levelId, int restrictionId, int levelCount);
};

}  // namespace zu::tarn::framework::utility
