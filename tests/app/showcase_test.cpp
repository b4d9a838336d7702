// The showcase scene as a player sees it: drawn off-screen, with a button that
// answers a click.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/showcase_scene.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/png_file.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

TEST(Showcase, ButtonClickUpdatesTheTextAndTheFrameIsARealPicture) {
  auto backend = engine::CreateHeadlessBackend(true, {540, 960});
  ASSERT_NE(backend, nullptr);
  engine::RuntimeOptions options;
  options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  engine::Runtime rt(options, std::move(backend), nullptr);
  rt.scenes().Register(1, [](engine::World& w) { blockfuze::app::BuildShowcaseScene(w); });
  rt.scenes().LoadSceneImmediate(1);
  rt.StepFrames(2);

  auto* counter = rt.world().Find("Counter")->GetComponent<engine::Text>();
  const engine::Rect r = rt.world().Find("Button")->GetComponent<engine::UIRect>()->ScreenRect();
  const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  rt.input().Press(0, centre);
  rt.StepFrames(1);
  rt.input().Release(0);
  rt.StepFrames(1);
  EXPECT_EQ(counter->text, "Clicked 1 time");

  // A press that starts off the button and ends on it is no click.
  rt.input().Press(0, {10, 10});
  rt.StepFrames(1);
  rt.input().Move(0, centre);
  rt.input().Release(0);
  rt.StepFrames(30);
  EXPECT_EQ(counter->text, "Clicked 1 time");

  const auto path = std::filesystem::temp_directory_path() / "blockfuze_showcase_test.png";
  ASSERT_TRUE(rt.backend()->SaveScreenshot(path.string()).ok);
  auto read = engine::ReadPng(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(read.value.has_value()) << read.error;
  const auto& image = read.value;
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  // The background at a corner, the button's blue at its centre.
  const auto corner = image->At(2, 2);
  const auto button = image->At(static_cast<int>(r.x + 12), static_cast<int>(centre.y));
  EXPECT_NE(corner, button);
  EXPECT_GT(button[2], button[0]);  // blue over red
  int distinct = 0;
  for (int y = 0; y < image->height; y += 40)
    for (int x = 0; x < image->width; x += 40)
      if (image->At(x, y) != corner) ++distinct;
  EXPECT_GT(distinct, 10);  // more than a blank frame
}

}  // namespace
