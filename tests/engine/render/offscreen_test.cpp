// Off-screen drawing with the SDL painter on a software surface: whole frames
// through the runtime saved as PNG, and the painter's primitives read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/headless/headless_backend.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/png_file.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;
using engine::RgbaImage;
using engine::Sprite;
using engine::SpriteShape;
using Pixel = std::array<std::uint8_t, 4>;

// Draws off-screen and checks the pixels at two levels. The frame tests step a Runtime over a
// headless backend, save the frame as PNG and read the file back; the painter tests draw straight
// onto a canvas and read its pixels. Pixel positions count from the top left, with y growing
// downwards. The Runtime takes over the backend, so tests that save a frame keep a raw pointer
// from before the move and use it only while the Runtime lives. Pictures go to a folder named
// after the test and process, removed as the test's last step.
fs::path TempFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::temp_directory_path() / (std::string("blockfuze_render_") + info->name() + "_" +
                                              std::to_string(static_cast<long>(::getpid())));
  fs::create_directories(dir);
  return dir;
}

// Channels may differ by rounding in the software blender.
void ExpectPixel(const RgbaImage& image, int x, int y, Pixel want, int tolerance = 2) {
  const Pixel got = image.At(x, y);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(got[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)], tolerance)
        << "channel " << i << " at " << x << ", " << y;
}

TEST(OffscreenFrame, SavesTheDrawnFrameAsPng) {
  const fs::path dir = TempFolder();
  auto backend = engine::CreateHeadlessBackend(true, {200, 300}, dir.string() + "/");
  ASSERT_NE(backend, nullptr);
  engine::Backend* raw = backend.get();
  engine::Runtime rt({}, std::move(backend), nullptr);
  // Asked before the first StepFrames, so there is no frame to save; the refusal has to say so in
  // its status.
  const engine::Status early = raw->SaveScreenshot((dir / "early.png").string());
  EXPECT_FALSE(early.ok);
  EXPECT_NE(early.error.find("no frame has been drawn yet"), std::string::npos) << early.error;

  // Half-height 5 on 300 px: 30 px per unit; a 1-unit red square in the middle.
  auto& cam = rt.world().CreateObject("Camera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.background = Color::Hex(0x204060);
  auto& square = rt.world().CreateObject("Square");
  square.AddComponent<engine::SpriteRenderer>(Sprite::Of(SpriteShape::Square), Color::Hex(0xff0000));
  rt.StepFrames(1);

  const fs::path shot = dir / "frame.png";
  ASSERT_TRUE(raw->SaveScreenshot(shot.string()).ok);
  const auto read = engine::ReadPng(shot.string());
  ASSERT_TRUE(read.value) << read.error;
  const auto& image = read.value;
  EXPECT_EQ(image->width, 200);
  EXPECT_EQ(image->height, 300);
  ExpectPixel(*image, 100, 150, {255, 0, 0, 255});
  // The square covers 30 px around (100, 150), that is x 85 to 115 and y 135 to 165, so this point
  // is inside it near a corner.
  ExpectPixel(*image, 88, 140, {255, 0, 0, 255});
  ExpectPixel(*image, 0, 0, {0x20, 0x40, 0x60, 255});
  ExpectPixel(*image, 199, 299, {0x20, 0x40, 0x60, 255});
  // 20 px left of the centre is past the square's half-width of 15 px, so the background shows.
  ExpectPixel(*image, 100 - 20, 150, {0x20, 0x40, 0x60, 255});

  // The canvas follows a new screen size from the next frame on.
  static_cast<engine::HeadlessBackend*>(raw)->SetScreenSize({120, 90});
  rt.StepFrames(1);
  ASSERT_TRUE(raw->SaveScreenshot(shot.string()).ok);
  const auto readAgain = engine::ReadPng(shot.string());
  ASSERT_TRUE(readAgain.value) << readAgain.error;
  const auto& resized = readAgain.value;
  EXPECT_EQ(resized->width, 120);
  EXPECT_EQ(resized->height, 90);
  // At 90 px high a unit is 9 px, so the square now spans about 55.5 to 64.5 across and 40.5 to
  // 49.5 down.
  ExpectPixel(*resized, 60, 45, {255, 0, 0, 255});
  fs::remove_all(dir);
}

// Only the saved frame is rasterised; it must come out as if every frame had
// been drawn, with nothing left of the frames before it.
TEST(OffscreenFrame, TheSavedFrameIsTheLastOneAlone) {
  const fs::path dir = TempFolder();
  // Each call has its own backend and runtime, so the two runs share nothing but the folder they
  // save to.
  const auto shoot = [&](int frames, const std::string& name) {
    auto backend = engine::CreateHeadlessBackend(true, {200, 300});
    engine::Backend* raw = backend.get();
    engine::Runtime rt({}, std::move(backend), nullptr);
    auto& camera = rt.world().CreateObject("Camera").AddComponent<engine::Camera>();
    auto& square = rt.world().CreateObject("Square");
    square.AddComponent<engine::SpriteRenderer>(Sprite::Of(SpriteShape::Circle), Color::Hex(0xff8000));
    for (int i = frames - 1; i >= 0; --i) {  // counts down to the same last frame
      // Only the blue channel moves: i = 5 gives 0x102080, and i = 0 gives the 0x102030 on which
      // both runs end.
      camera.background = Color::Hex(0x102030 + 0x10 * static_cast<unsigned>(i));
      // At 30 px per unit the circle goes from px 115 (i = 5, x = 0.5) to px 40 (i = 0, x = -2),
      // passing the centre at i = 4. Anything left over from that frame would show at (100, 150).
      square.SetPosition({-2.0f + 0.5f * static_cast<float>(i), 0, 0});
      rt.StepFrames(1);
    }
    const fs::path path = dir / name;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns one. A
    // picture that cannot be read comes back empty and is caught by the ASSERT_TRUE after both
    // runs.
    EXPECT_TRUE(raw->SaveScreenshot(path.string()).ok);
    return engine::ReadPng(path.string()).value;
  };
  const auto many = shoot(6, "many.png"), one = shoot(1, "one.png");
  ASSERT_TRUE(many && one);
  // The buffers are compared whole and without tolerance, since both runs end by drawing the same
  // frame.
  EXPECT_EQ(many->pixels, one->pixels);
  ExpectPixel(*many, 100 - 60, 150, {0xff, 0x80, 0, 255});
  ExpectPixel(*many, 100, 150, {0x10, 0x20, 0x30, 255});  // nothing left of an earlier frame
  fs::remove_all(dir);
}

TEST(OffscreenFrame, WithoutRenderingNothingIsDrawn) {
  auto backend = engine::CreateHeadlessBackend(false, {200, 300});
  ASSERT_NE(backend, nullptr);
  // A null painter tells the caller that there is nothing to draw on, so it has to be checked
  // before use.
  EXPECT_EQ(backend->BeginFrame(), nullptr);
  const engine::Status saved = backend->SaveScreenshot("/nonexistent/never.png");
  EXPECT_FALSE(saved.ok);
  EXPECT_NE(saved.error.find("/nonexistent/never.png"), std::string::npos)
      << "the refusal names the file: " << saved.error;
}

// Gives every test a fresh black canvas of 100 x 100. Draw through painter() first and call
// canvas->Pixels() afterwards, since the tests check the image that call returns.
class PainterTest : public ::testing::Test {
 protected:
  // Done here and not in a constructor, so that a fatal failure keeps the test body from running;
  // painter() would otherwise go through a null canvas.
  void SetUp() override {
    canvas = engine::OffscreenCanvas::Create({100, 100});
    ASSERT_NE(canvas, nullptr);
    painter().Clear(Color::Black());
  }
  engine::Painter& painter() { return canvas->painter(); }
  // Lit pixels (any channel above 40) within [x0, x1) x [y0, y1).
  static int Lit(const RgbaImage& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Pixel p = img.At(x, y);
        // The comparison adds 1 for a lit pixel and 0 otherwise. Alpha is left out because the
        // black background is opaque and would make every pixel count.
        n += p[0] > 40 || p[1] > 40 || p[2] > 40;
      }
    return n;
  }
  // The leftmost and rightmost lit columns, or {-1, -1}.
  static std::pair<int, int> LitColumns(const RgbaImage& img) {
    int lo = -1, hi = -1;
    for (int x = 0; x < img.width; ++x)
      if (Lit(img, x, 0, x + 1, img.height) > 0) {
        // lo keeps the first lit column while hi is overwritten up to the last one, so dark gaps
        // between letters do not end the span.
        if (lo < 0) lo = x;
        hi = x;
      }
    return {lo, hi};
  }
  std::unique_ptr<engine::OffscreenCanvas> canvas;
};

TEST_F(PainterTest, TintsSpritesWithAlphaOverTheBackground) {
  Sprite white = Sprite::Of(SpriteShape::Square);
  // The rect is x, y, width, height, so it covers 10 to 40 both ways. Green at half alpha over
  // black gives 0.5 x 255, about 128.
  painter().DrawSprite(white, {10, 10, 30, 30}, 0, Color{0, 1, 0, 0.5f});
  Sprite blueShape = Sprite::Of(SpriteShape::Square);
  // Here the colour sits on the sprite itself, and the white tint must leave it unchanged.
  blueShape.color = Color::Hex(0x0000ff);
  painter().DrawSprite(blueShape, {60, 60, 30, 30}, 0, Color::White());
  const auto img = canvas->Pixels();
  ExpectPixel(img, 25, 25, {0, 128, 0, 255}, 3);
  ExpectPixel(img, 75, 75, {0, 0, 255, 255});
  // This point lies between the two squares, which end at 40 and begin at 60.
  ExpectPixel(img, 50, 50, {0, 0, 0, 255});
}

TEST_F(PainterTest, ShapesKeepTheirOutline) {
  painter().DrawSprite(Sprite::Of(SpriteShape::Circle), {0, 0, 50, 50}, 0, Color::White());
  Sprite ring = Sprite::Of(SpriteShape::Ring);
  ring.thickness = 0.2f;
  painter().DrawSprite(ring, {50, 50, 50, 50}, 0, Color::White());
  const auto img = canvas->Pixels();
  ExpectPixel(img, 25, 25, {255, 255, 255, 255});
  // The disc has radius 25 around (25, 25), and (2, 2) is about 32.5 px from there, so a plain
  // filled square would fail here.
  ExpectPixel(img, 2, 2, {0, 0, 0, 255});              // outside the disc's corner
  ExpectPixel(img, 75, 75, {0, 0, 0, 255});            // the ring's hole
  ExpectPixel(img, 75, 52, {255, 255, 255, 255}, 30);  // on the ring (edge softened by scaling)
}

TEST_F(PainterTest, RotatesCounterClockwiseAroundTheCentre) {
  // A tall bar turned by 90 degrees lies across; a triangle pointing up,
  // turned a quarter counter-clockwise, points left.
  painter().DrawSprite(Sprite::Of(SpriteShape::Square), {45, 10, 10, 40}, 90, Color::White());
  painter().DrawSprite(Sprite::Of(SpriteShape::Triangle), {30, 60, 40, 40}, 90, Color::White());
  const auto img = canvas->Pixels();
  // The bar turns about its own centre (50, 30) and then covers x 30 to 70 and y 25 to 35. This
  // point is lit only after the turn, while (50, 14) is lit only before it.
  ExpectPixel(img, 33, 30, {255, 255, 255, 255});
  ExpectPixel(img, 50, 14, {0, 0, 0, 255});
  ExpectPixel(img, 35, 80, {255, 255, 255, 255});  // near the apex, now on the left
  // Tells the two directions apart: with the apex on the left the triangle is only about 5 px tall
  // at x 35, around y 80. Turned clockwise, its wide base would be here and this pixel would be
  // lit.
  ExpectPixel(img, 35, 63, {0, 0, 0, 255});
  ExpectPixel(img, 66, 64, {255, 255, 255, 255});  // the base, now on the right
}

TEST_F(PainterTest, FillsFromTheLeft) {
  painter().DrawSpriteFilled(Sprite::Of(SpriteShape::Square), {0, 0, 100, 20}, 0.25f, Color::White());
  // A fraction of 0 must leave no sliver at the left edge.
  painter().DrawSpriteFilled(Sprite::Of(SpriteShape::Square), {0, 50, 100, 20}, 0, Color::White());
  const auto img = canvas->Pixels();
  // A quarter of 100 px ends at x 25. Columns 24 and 25 are left out of both counts, so a softened
  // edge does not matter.
  EXPECT_EQ(Lit(img, 0, 0, 24, 20), 24 * 20);
  EXPECT_EQ(Lit(img, 26, 0, 100, 20), 0);
  EXPECT_EQ(Lit(img, 0, 50, 100, 70), 0);
}

TEST_F(PainterTest, FillRectBlendsWithAlpha) {
  painter().Clear(Color::Hex(0x0000ff));
  painter().FillRect({0, 0, 50, 100}, Color{1, 0, 0, 0.5f});
  const auto img = canvas->Pixels();
  // Half of red over blue leaves about half of each: 128 red and 127 blue.
  ExpectPixel(img, 25, 50, {128, 0, 127, 255}, 3);
  ExpectPixel(img, 75, 50, {0, 0, 255, 255});
}

TEST_F(PainterTest, DrawsTextWhereItIsAligned) {
  engine::TextStyle style;
  style.size = 20;
  style.color = Color::Hex(0xffff00);
  const std::string text = "Level 7";
  const engine::Vec2 measured = painter().MeasureText(text, style);
  EXPECT_GT(measured.x, 40);
  EXPECT_LT(measured.x, 100);
  EXPECT_GE(measured.y, 20);

  for (auto align : {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
    SCOPED_TRACE(static_cast<int>(align));
    // Without this the text of the previous alignment would stay on the canvas and widen the lit
    // span.
    painter().Clear(Color::Black());
    style.align = align;
    painter().DrawText(text, {0, 30, 100, 40}, style);
    const auto img = canvas->Pixels();
    EXPECT_GT(Lit(img, 0, 30, 100, 70), 100);
    EXPECT_EQ(Lit(img, 0, 0, 100, 30) + Lit(img, 0, 70, 100, 100), 0);
    const auto [lo, hi] = LitColumns(img);
    // Both ends are lit columns themselves, hence the + 1.
    const float span = static_cast<float>(hi - lo + 1);
    // Faint edge pixels of 40 or less do not count as lit, so the span may differ a little from
    // the measured width.
    EXPECT_NEAR(span, measured.x, 6);
    if (align == engine::TextAlign::Left) {
      EXPECT_LE(lo, 3);
    } else if (align == engine::TextAlign::Right) {
      EXPECT_GE(hi, 96);
    } else {
      EXPECT_NEAR((lo + hi) / 2.0, 50, 3);
    }
  }

  // Set only after the loop, so that measured remains the width of the regular face to compare
  // with.
  style.bold = true;
  EXPECT_GT(painter().MeasureText(text, style).x, measured.x);
  EXPECT_EQ(painter().MeasureText("", style).x, 0);
}

TEST_F(PainterTest, DrawsImagesFromTheAssetsFolder) {
  const fs::path dir = TempFolder();
  RgbaImage art;
  art.width = 2;
  art.height = 1;
  // Four bytes a pixel, red, green, blue, alpha: a red pixel on the left and a blue one on the
  // right.
  art.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
  ASSERT_TRUE(engine::WritePng((dir / "two.png").string(), art).ok);

  canvas->SetAssetsFolder(dir.string());
  Sprite image = Sprite::Of(SpriteShape::Image);
  image.path = "two.png";
  // Two pixels stretched over 100 px put the colour change at x 50. The checks at x 10 and 90 stay
  // far from it, where scaling may mix the two.
  painter().DrawSprite(image, {0, 0, 100, 50}, 0, Color::White());
  Sprite missing = Sprite::Of(SpriteShape::Image);
  missing.path = "missing.png";
  // A file that is not there must draw nothing and not disturb the sprite above, so the lower half
  // stays black.
  painter().DrawSprite(missing, {0, 50, 100, 50}, 0, Color::White());
  const auto img = canvas->Pixels();
  ExpectPixel(img, 10, 25, {255, 0, 0, 255}, 3);
  ExpectPixel(img, 90, 25, {0, 0, 255, 255}, 3);
  EXPECT_EQ(Lit(img, 0, 50, 100, 100), 0);
  fs::remove_all(dir);
}

// The runtime hands its assets folder to the backend it is given, so a frame
// draws an image sprite named relatively from that folder: two folders with a
// file of one name, each drawn by a runtime of its own.
TEST(OffscreenFrame, ImagesComeFromTheAssetsFolderOfTheRuntimeThatDraws) {
  const fs::path dir = TempFolder();
  const struct {
    const char* folder;
    std::array<std::uint8_t, 4> rgba;
  } cases[] = {{"red", {255, 0, 0, 255}}, {"blue", {0, 0, 255, 255}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    fs::create_directories(dir / c.folder);
    RgbaImage art;
    art.width = 1;
    art.height = 1;
    art.pixels.assign(c.rgba.begin(), c.rgba.end());
    ASSERT_TRUE(engine::WritePng((dir / c.folder / "art.png").string(), art).ok);

    auto backend = engine::CreateHeadlessBackend(true, {60, 60});
    ASSERT_NE(backend, nullptr);
    engine::Backend* raw = backend.get();
    engine::RuntimeOptions options;
    options.assetsFolder = (dir / c.folder).string();
    engine::Runtime rt(options, std::move(backend), nullptr);
    rt.world().CreateObject("Camera").AddComponent<engine::Camera>().background = Color::Black();
    Sprite image = Sprite::Of(SpriteShape::Image);
    // Both runs use the same relative name, so a picture remembered from the red run by name alone
    // would give the blue run the wrong colour.
    image.path = "art.png";
    auto& artObject = rt.world().CreateObject("Art");
    // With the camera's half-height of 5, a unit is 6 px on this 60 px screen. 20 units make 120
    // px, so the picture's edges fall well outside.
    artObject.SetLocalScale({20, 20, 1});  // the whole screen
    artObject.AddComponent<engine::SpriteRenderer>(image, Color::White());
    rt.StepFrames(1);

    const fs::path shot = dir / (std::string(c.folder) + ".png");
    ASSERT_TRUE(raw->SaveScreenshot(shot.string()).ok);
    const auto drawn = engine::ReadPng(shot.string());
    ASSERT_TRUE(drawn.ok && drawn.value);
    ExpectPixel(*drawn.value, 30, 30, c.rgba, 3);
  }
  fs::remove_all(dir);
}

TEST(PngFile, RefusesMissingAndBrokenFiles) {
  const auto read = engine::ReadPng("/nonexistent/x.png");
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.value);
  EXPECT_FALSE(read.error.empty());
  // The second case claims 2 x 2 pixels, which takes 16 bytes, but carries 4. It must be refused
  // for the picture itself, before anything is read past the end of the buffer.
  const struct {
    const char* name;
    std::string path;
    RgbaImage image;
    const char* says;  // how the refusal starts
  } refused[] = {
      {"a missing folder", "/nonexistent/folder/x.png", RgbaImage{1, 1, {1, 2, 3, 4}}, "/nonexistent/folder/x.png: "},
      {"too few pixels", "/tmp/x.png", RgbaImage{2, 2, {1, 2, 3, 4}}, "/tmp/x.png: no picture to write"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const engine::Status written = engine::WritePng(c.path, c.image);
    EXPECT_FALSE(written.ok);
    // rfind with position 0 matches only at the start of the text, so the rest of the message may
    // vary.
    EXPECT_EQ(written.error.rfind(c.says, 0), 0u) << written.error;
  }
}

}  // namespace
