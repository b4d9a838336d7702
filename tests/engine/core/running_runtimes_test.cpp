// Which runtimes are running, by serial: a runtime is from its construction to
// its destruction, the outer one still while one made inside it has ended, and
// no serial of "no runtime" ever is.
#include "engine/core/running_runtimes.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"

namespace {

std::unique_ptr<engine::Runtime> Make() {
  return std::make_unique<engine::Runtime>(engine::RuntimeOptions{}, nullptr, nullptr);
}

TEST(RunningRuntimes, ARuntimeRunsFromItsMakingToItsEnd) {
  EXPECT_FALSE(engine::RuntimeRunning(0));
  auto first = Make();
  auto second = Make();
  const std::uint64_t a = first->serial(), b = second->serial();
  EXPECT_EQ(first->world().services().serial, a);
  struct Step {
    const char* what;
    std::unique_ptr<engine::Runtime>* ended;  // nullptr: none ends
    bool aRuns, bRuns;
  };
  const Step steps[] = {
      {"both made", nullptr, true, true},
      {"the one made inside the first ends", &second, true, false},
      {"the first ends", &first, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.ended) s.ended->reset();
    EXPECT_EQ(engine::RuntimeRunning(a), s.aRuns);
    EXPECT_EQ(engine::RuntimeRunning(b), s.bRuns);
  }
  EXPECT_FALSE(engine::RuntimeRunning(0));
}

}  // namespace
