// The board's data assets as shipped, and the readers that load them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/json_reader.h"
#include "engine/runtime/runtime.h"
#include "engine/services/temp_folder.h"
#include "game/board/asset_json.h"
#include "game/board/draggable_item_container.h"
#include "game/board/item_tables.h"
#include "game/board/wrapper_container_item.h"
#include "game/support/shipped_assets.h"

namespace {

// The JSON text as the game's reader reads it; a test's own text always parses.
engine::Json Parsed(const char* text) { return engine::ParseJson(text).value; }

// The goals use the first colours of the table, ids 0 to 4.
constexpr int kGoalColours = 5;
// The sprite layers each colour needs at least. Layer 1 is the symbol and layers 2 to 5 are the
// connectors between joined items.
constexpr std::size_t kLayers = 6;

class BoardAssets : public ::testing::Test {
 protected:
  engine::Runtime rt{blockfuze::testing::ShippedAssets(), nullptr, nullptr};
};

// Checks the shape rules that each shipped container template has to meet. Whoever edits the asset
// gets the index of the offending template from the trace.
TEST_F(BoardAssets, ContainerTemplatesAreRigidPiecesOfOneOrTwoRows) {
  const auto& templates = LoadWrapperContainerItem(rt.resources())->DraggableItemContainers;
  const std::size_t colours = LoadWrapperColor(rt.resources())->Colors.size();
  ASSERT_GT(templates.size(), 15u);
  for (std::size_t i = 0; i < templates.size(); ++i) {
    SCOPED_TRACE("template " + std::to_string(i));
    const ContainerTemplate& t = templates[i];
    EXPECT_FALSE(t.IsFuze);
    ASSERT_FALSE(t.Items.empty());
    EXPECT_TRUE(t.Height == 1 || t.Height == 2);
    std::set<std::pair<int, int>> cells;
    // The starting values lie far outside any template, so the first item replaces all four.
    int minX = 99, maxX = -99, minY = 99, maxY = -99;
    for (const auto& item : t.Items) {
      EXPECT_TRUE(cells.insert({item.X, item.Y}).second) << "two items on one cell";
      minX = std::min(minX, item.X), maxX = std::max(maxX, item.X);
      minY = std::min(minY, item.Y), maxY = std::max(maxY, item.Y);
      EXPECT_GE(item.ID, 0);
      // An item's ID is an index into the colour table, so it has to stay below the table's size.
      EXPECT_LT(static_cast<std::size_t>(item.ID), colours);
    }
    // The bounding box is exactly Width x Height below and right of the origin.
    EXPECT_EQ(minX, 0);
    // Columns count right from 0 and rows count down from 0. A template of width 3 and height 2
    // therefore spans X 0 to 2 and Y -1 to 0.
    EXPECT_EQ(maxX, t.Width - 1);
    EXPECT_EQ(maxY, 0);
    EXPECT_EQ(minY, -(t.Height - 1));
    // No gap inside a column (the down scan places such shapes wrongly).
    for (int x = 0; x < t.Width; ++x) {
      std::vector<int> ys;
      for (const auto& item : t.Items)
        if (item.X == x) ys.push_back(item.Y);
      ASSERT_FALSE(ys.empty()) << "column " << x << " is empty";
      // In a column without gaps the span equals the number of items. Items at 0 and -1 span 2 and
      // count 2; items at 0 and -2 would span 3 but count only 2.
      EXPECT_EQ(*std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end()) + 1,
                static_cast<int>(ys.size()));
    }
    // One piece: every item reachable from the first through touching items.
    std::set<std::pair<int, int>> reached{{t.Items[0].X, t.Items[0].Y}};
    // Sweeps over the cells until a whole sweep adds none. The loop ends because the reached set
    // only grows and holds nothing but the template's cells.
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& cell : cells) {
        if (reached.count(cell)) continue;
        // Only the four sides count as touching, so two items that meet at a corner are separate
        // pieces.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          if (reached.count({cell.first + dx, cell.second + dy})) {
            reached.insert(cell);
            grew = true;
            break;
          }
      }
    }
    EXPECT_EQ(reached.size(), cells.size());
  }
}

TEST_F(BoardAssets, TheFeedingFindsEveryWidthAndTheSplitFindsItsTemplate) {
  const auto& templates = LoadWrapperContainerItem(rt.resources())->DraggableItemContainers;
  std::map<int, int> byWidth;
  for (const auto& t : templates) ++byWidth[t.Width];
  // Indexing the map adds a zero for a width that has no template, so a missing width fails the
  // comparison. Widths 2 to 5 need at least two templates each, width 1 only one.
  for (int width = 1; width <= 5; ++width) EXPECT_GE(byWidth[width], width == 1 ? 1 : 2) << "width " << width;
  // The loop above has put widths 1 to 5 into the map, so the largest key exceeds 5 only if a
  // wider template exists.
  EXPECT_EQ(byWidth.rbegin()->first, 5) << "no template wider than the feeding asks for";

  const ContainerTemplate& split = templates.at(DraggableItemContainer::kSplitPrefabId);
  // The template a split refers to by index must be a single cell. Reordering the asset's list can
  // break this without any other sign.
  EXPECT_EQ(split.Width, 1);
  EXPECT_EQ(split.Height, 1);
  EXPECT_EQ(split.Items.size(), 1u);
  // Template 0 is fed whenever the feeding draws 0: an ordinary one-row piece.
  EXPECT_EQ(templates.at(0).Height, 1);
  EXPECT_GE(templates.at(0).Items.size(), 2u);
}

TEST_F(BoardAssets, EveryColourHasItsTintSpritesAndBurst) {
  const auto colours = LoadWrapperColor(rt.resources());
  const auto sprites = LoadWrapperAllDragItemSprites(rt.resources());
  const auto bursts = LoadWrapperDestroyParticles(rt.resources());
  ASSERT_GE(colours->Colors.size(), 10u);
  // The three tables are matched by colour id alone, so they must be equally long; a colour added
  // to one needs an entry in the others.
  ASSERT_EQ(sprites->WrapperDragItemSpritesList.size(), colours->Colors.size());
  ASSERT_EQ(bursts->ParticleSystems.size(), colours->Colors.size());
  for (std::size_t id = 0; id < colours->Colors.size(); ++id) {
    SCOPED_TRACE("colour " + std::to_string(id));
    const engine::Color tint = colours->Colors[id];
    // Tints are fully opaque.
    EXPECT_EQ(tint.a, 1.f);
    const auto& layers = sprites->WrapperDragItemSpritesList[id].SpriteList;
    ASSERT_GE(layers.size(), kLayers);
    EXPECT_FALSE(layers[1].empty()) << "a symbol";
    // Connectors in the body's own colour, so that joined items read as one piece.
    for (std::size_t layer = 2; layer < kLayers; ++layer) EXPECT_EQ(layers[layer].color, tint) << layer;
    EXPECT_GT(bursts->ParticleSystems[id].count, 0);
    EXPECT_EQ(bursts->ParticleSystems[id].startColor, tint);
  }
}

// Colour-blind players tell the goal colours apart by their symbols...
TEST_F(BoardAssets, EachGoalColourHasItsOwnSymbol) {
  const auto& sets = LoadWrapperAllDragItemSprites(rt.resources())->WrapperDragItemSpritesList;
  std::set<engine::SpriteShape> symbols;
  // Only the shape enters the set, so the same symbol in two different colours counts once and
  // fails the size check.
  for (int id = 0; id < kGoalColours; ++id) symbols.insert(sets.at(id).SpriteList.at(1).shape);
  EXPECT_EQ(symbols.size(), static_cast<std::size_t>(kGoalColours));
}

// ...and by the colours themselves, as simulated for full protanopia and
// deuteranopia (Machado et al. 2009) and compared in CIELAB.
std::array<float, 3> Lab(engine::Color c, const float (*m)[3]) {
  // Undoes the sRGB transfer curve, as the matrices and the conversion to XYZ work on linear
  // light.
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  float rgb[3] = {linear(c.r), linear(c.g), linear(c.b)};
  // A null matrix stands for normal vision and leaves the colour as it is.
  if (m) {
    float seen[3];
    // The matrices can leave the displayable range: pure blue gives a red of -0.228 under
    // deuteranopia, which becomes 0. Results go to a separate array because each row needs all
    // three original channels.
    for (int i = 0; i < 3; ++i) seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.f, 1.f);
    std::copy(seen, seen + 3, rgb);
  }
  // X and Z are divided by the white point, so white comes to about 1 on all three axes and gets a
  // and b near 0.
  const float x = (0.4124f * rgb[0] + 0.3576f * rgb[1] + 0.1805f * rgb[2]) / 0.95047f;
  const float y = 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2];
  const float z = (0.0193f * rgb[0] + 0.1192f * rgb[1] + 0.9505f * rgb[2]) / 1.08883f;
  // The cube root applies above a small threshold and a straight line below it. For black, f(0) is
  // 16/116, which makes the lightness 116 * 16/116 - 16 = 0.
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST_F(BoardAssets, GoalColoursStayApartForRedGreenColourBlindness) {
  // Each row sums to 1 within rounding, so greys pass through unchanged. This is a quick check
  // after editing a coefficient.
  constexpr float kProtanopia[3][3] = {
      {0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}};
  constexpr float kDeuteranopia[3][3] = {
      {0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}};
  // A plain red and green pair comes to about 15 under deuteranopia.
  constexpr float kLeastDifference = 25;
  const auto& colours = LoadWrapperColor(rt.resources())->Colors;
  const std::pair<const char*, const float(*)[3]> visions[] = {
      {"normal", nullptr}, {"protanopia", kProtanopia}, {"deuteranopia", kDeuteranopia}};
  for (const auto& [name, matrix] : visions) {
    for (int a = 0; a < kGoalColours; ++a) {
      // Starting at a + 1 visits each pair once: 10 pairs for five colours, under each of the
      // three visions.
      for (int b = a + 1; b < kGoalColours; ++b) {
        const auto la = Lab(colours.at(a), matrix), lb = Lab(colours.at(b), matrix);
        // The straight-line distance in Lab, lightness included, so two colours of similar hue can
        // still pass by differing in brightness.
        const float difference = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
        EXPECT_GE(difference, kLeastDifference) << name << ": colours " << a << " and " << b;
      }
    }
  }
}

// Hex text is read in bytes and divided by 255: 80 is 128, so green becomes 128/255. A missing
// alpha, in hex or in an array, means opaque.
TEST_F(BoardAssets, ColourReaderForms) {
  struct Case {
    const char* text;
    engine::Color expected;
  };
  const Case cases[] = {
      {R"("#FF8000")", {1, 128 / 255.f, 0, 1}},
      {R"("#ff800040")", {1, 128 / 255.f, 0, 64 / 255.f}},
      {"[0.5, 0.25, 1]", {0.5f, 0.25f, 1, 1}},
      {"[0, 0, 0, 0.5]", {0, 0, 0, 0.5f}},
  };
  for (const Case& c : cases) EXPECT_EQ(board_assets::ReadColor(Parsed(c.text)), c.expected) << c.text;
  // Each entry breaks one rule: too few digits, no hash sign, digits that are not hexadecimal, too
  // few components, a bare number, and an object.
  for (const char* bad : {R"("#FF80")", R"("FF8000")", R"("#GG8000")", "[1, 2]", "7", "{}"})
    EXPECT_THROW(board_assets::ReadColor(Parsed(bad)), engine::JsonError) << bad;
}

TEST_F(BoardAssets, SpriteAndParticleReadersKeepDefaultsForMissingMembers) {
  // A bare string names the shape and leaves the rest at the defaults; the object form overrides
  // only the members it mentions.
  EXPECT_EQ(board_assets::ReadSprite(Parsed(R"("Star")")), engine::Sprite::Of(engine::SpriteShape::Star));
  const engine::Sprite ring = board_assets::ReadSprite(Parsed(R"({"shape": "Ring", "thickness": 0.4})"));
  EXPECT_EQ(ring.shape, engine::SpriteShape::Ring);
  EXPECT_FLOAT_EQ(ring.thickness, 0.4f);
  EXPECT_FLOAT_EQ(ring.radius, engine::Sprite{}.radius);
  EXPECT_THROW(board_assets::ReadSprite(Parsed(R"("Hexagon")")), engine::JsonError);

  const auto effect = board_assets::ReadParticleEffect(
      Parsed(R"({"count": 3, "lifetime": [0.1, 0.2], "speed": 4, "startColor": "#000000"})"));
  const engine::ParticleEffect defaults;
  EXPECT_EQ(effect.count, 3);
  EXPECT_FLOAT_EQ(effect.lifetime.max, 0.2f);
  // A single number sets both ends of a range, so the speed is exactly 4, while the two-element
  // lifetime sets its minimum and maximum separately.
  EXPECT_FLOAT_EQ(effect.speed.min, 4);
  EXPECT_FLOAT_EQ(effect.speed.max, 4);
  EXPECT_EQ(effect.startColor, engine::Color::Black());
  EXPECT_EQ(effect.endColor, defaults.endColor);
  EXPECT_EQ(effect.sprite, defaults.sprite);
  // A range is one number or a pair; three elements are refused instead of the last being ignored.
  EXPECT_THROW(board_assets::ReadParticleEffect(Parsed(R"({"lifetime": [1, 2, 3]})")), engine::JsonError);
  // A burst per cleared item: a count that would allocate gigabytes is refused.
  EXPECT_THROW(board_assets::ReadParticleEffect(Parsed(R"({"count": 100000000})")), engine::JsonError);
  EXPECT_THROW(board_assets::ReadParticleEffect(Parsed(R"({"count": -1})")), engine::JsonError);
  // A count of 1000 must still be accepted, so a change to the upper limit has to leave room for
  // it.
  EXPECT_EQ(board_assets::ReadParticleEffect(Parsed(R"({"count": 1000})")).count, 1000);
}

// The tables come from a temporary folder instead of the shipped assets, hence no fixture. The
// folder is declared before the runtime and so outlives it.
TEST(BoardAssetFiles, AMalformedTableLoadsEmpty) {
  testing_support::TempFolder assets;
  // Both texts are valid JSON, so it is the table readers that must reject them: a colour with
  // five digits, and a number where a template object belongs.
  testing_support::WriteText(assets / "WrapperColor.json", R"({"Colors": ["#12345"]})");
  testing_support::WriteText(assets / "WrapperContainerItem.json", R"({"DraggableItemContainers": [3]})");
  engine::RuntimeOptions options;
  options.assetsFolder = assets.path().string();
  engine::Runtime rt{options, nullptr, nullptr};
  // The loader still hands back a table, only with no entries, so callers can read it without a
  // null check but must cope with a size of zero. A missing file ends the same way.
  EXPECT_TRUE(LoadWrapperColor(rt.resources())->Colors.empty());
  EXPECT_TRUE(LoadWrapperContainerItem(rt.resources())->DraggableItemContainers.empty());
  EXPECT_TRUE(LoadWrapperDestroyParticles(rt.resources())->ParticleSystems.empty()) << "missing";
}

}  // namespace
