// The studio's Measure button: it opens the measure panel on the draft as it
// stands, played with the stored level's prices and templates, so the panel
// shows the draft's numbers and not the stored file's; a count of games
// outside the measure's range is refused in words.
#include <gtest/gtest.h>

#include <memory>

#include "app/bot/level_bot.h"
#include "app/studio/measure_panel.h"
#include "app/studio/studio_scene.h"
#include "app/studio/studio_session.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "game/board/wrapper_container_item.h"

namespace {

using namespace blockfuze::app;
using studio::LevelDraft;

// Runs the studio scene without a window and compares what the measure panel reports with a
// measure the test computes itself through the bot. The constructor builds runtime, session and
// scene in that order; the tests then edit the session's draft, press the button and step frames
// until the panel is done.
class StudioMeasure : public ::testing::Test {
 protected:
  StudioMeasure() {
    engine::RuntimeOptions options;
    options.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    options.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
    runtime = std::make_unique<engine::Runtime>(options, nullptr, nullptr);
    session = std::make_unique<studio::StudioSession>(*runtime, LoadWrapperContainerItem(runtime->resources()), "");
    // The builder dereferences the session when the scene loads, so the session has to exist
    // before the load below.
    runtime->scenes().Register(studio::kStudioScene,
                               [this](engine::World& w) { studio::BuildStudioScene(w, *session); });
    runtime->scenes().LoadSceneImmediate(studio::kStudioScene);
    runtime->StepFrames(1);
    // The panel starts inactive, so the search is told to include inactive objects.
    panel = runtime->world().FindFirstObjectOfType<studio::MeasurePanel>(true);
  }

  void PressMeasure() {
    engine::GameObject* button = runtime->world().Find("StudioMeasure");
    ASSERT_NE(button, nullptr);
    // Fires the click handler directly, with no finger input or hit test on the way.
    button->GetComponent<engine::Button>()->onClick.Invoke();
  }

  board_rules::GameSetup StoredSetup() const {
    bot::BotSettings settings;
    settings.storedLevel = session->level();
    settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
    const bot::LevelForModel read = bot::ReadLevel(settings);
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a value to return.
    EXPECT_FALSE(read.levelFile.empty());
    return read.setup;
  }

  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<studio::StudioSession> session;
  studio::MeasurePanel* panel = nullptr;
};

TEST_F(StudioMeasure, PressingMeasureShowsThePanelWithTheDraftsNumbers) {
  ASSERT_NE(panel, nullptr) << "the studio builds its measure panel with the scene";
  EXPECT_FALSE(panel->gameObject().activeSelf());
  ASSERT_TRUE(session->SetMeasureGames(6));
  // The stored level with fewer moves: its numbers are not the file's.
  LevelDraft& draft = session->draft();
  ASSERT_TRUE(session->Edit(draft.SetMoves(draft.record().MoveCount - 4)));

  const board_rules::GameSetup stored = StoredSetup();
  board_rules::GameSetup drafted = stored;
  // Swaps in the draft's board and moves alone; the rest of the setup stays the stored level's.
  drafted.level = draft.record();
  const bot::LevelMeasure expected = bot::MeasureLevel(drafted, session->measureSettings());
  // If both measured alike, a panel that wrongly played the stored file would still pass.
  ASSERT_NE(expected, bot::MeasureLevel(stored, session->measureSettings())) << "a draft that measures apart";

  PressMeasure();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(panel->measuring());
  // The measure advances with the frames; the cap keeps one that never finishes from hanging the
  // test.
  for (int frame = 0; panel->measuring() && frame < 1'000'000; ++frame) runtime->StepFrames(1);
  ASSERT_TRUE(panel->result().has_value());
  EXPECT_EQ(*panel->result(), expected);
  EXPECT_EQ(panel->message->text, "6 games in each mode");

  // Pressed again after an edit, it measures the draft as it now stands.
  ASSERT_TRUE(session->Edit(draft.SetMoves(draft.record().MoveCount + 2)));
  // The setup holds the earlier record, so it is refreshed: with M stored moves, the draft went to
  // M - 4 and is now at M - 2.
  drafted.level = draft.record();
  PressMeasure();
  for (int frame = 0; panel->measuring() && frame < 1'000'000; ++frame) runtime->StepFrames(1);
  ASSERT_TRUE(panel->result().has_value());
  EXPECT_EQ(*panel->result(), bot::MeasureLevel(drafted, session->measureSettings()));
}

TEST_F(StudioMeasure, AGameCountOutsideTheRangeIsRefusedInWords) {
  const struct {
    int games;
    bool taken;
  } cases[] = {{0, false},
               {-3, false},
               {1, true},
               {studio::kMaxStudioMeasureGames, true},
               {studio::kMaxStudioMeasureGames + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    // A known count to fall back on: after a refused 0 the setting must still read 5, after an
    // accepted 1 it reads 1.
    ASSERT_TRUE(session->SetMeasureGames(5));
    // Clears the words of the previous case, so that a refusal found below comes from this count.
    session->draft().Refuse({});
    EXPECT_EQ(session->SetMeasureGames(c.games), c.taken);
    EXPECT_EQ(session->measureSettings().games, c.taken ? c.games : 5);
    EXPECT_EQ(session->draft().refusal().find("Measure games") != std::string::npos, !c.taken)
        << session->draft().refusal();
  }
}

}  // namespace
