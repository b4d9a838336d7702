// The studio's measure panel on the fixed-step clock: the frame goes on
// while the games run, then the panel shows the numbers the measure returns
// and its bars stand as the won games by moves left; Close stops a measure.
#include "app/studio/measure_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/level_bot.h"
#include "app/bot/measure_job.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scene.h"

namespace {

using namespace blockfuze::app;

board_rules::GameSetup StoredLevelSetup(int level) {
  bot::BotSettings settings;
  settings.storedLevel = level;
  settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
  const bot::LevelForModel read = bot::ReadLevel(settings);
  EXPECT_FALSE(read.levelFile.empty());
  return read.setup;
}

class MeasurePanelScene : public ::testing::Test {
 protected:
  MeasurePanelScene() : setup(StoredLevelSetup(20)) {
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{}, nullptr, nullptr);
    panel = &studio::BuildMeasurePanel(ui_test::MakeCanvas(runtime->world(), "Canvas"));
    runtime->StepFrames(1);
  }

  // Frames until the measure is in, at most `frames`; how many it took.
  int FramesUntilMeasured(int frames) {
    int n = 0;
    while (panel->measuring() && n < frames) {
      runtime->StepFrames(1);
      ++n;
    }
    return n;
  }

  board_rules::GameSetup setup;
  std::unique_ptr<engine::Runtime> runtime;
  studio::MeasurePanel* panel = nullptr;
};

TEST_F(MeasurePanelScene, ShowsTheNumbersTheMeasureReturns) {
  bot::MeasureSettings settings;
  settings.games = 10;
  settings.seed = 5;
  settings.threads = 3;
  const bot::LevelMeasure expected = bot::MeasureLevel(setup, settings);
  ASSERT_GT(expected.plain.wins + expected.boosted.wins, 0) << "a level some game wins shows bars";

  EXPECT_FALSE(panel->gameObject().activeSelf());
  panel->Measure(setup, settings);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(panel->measuring());
  EXPECT_FALSE(panel->results->activeSelf()) << "no numbers before the games are played";
  EXPECT_TRUE(panel->progressTrack->activeSelf());
  EXPECT_EQ(panel->progress->fillAmount, 0.0f);
  EXPECT_EQ(panel->message->text, "Measuring: 0 of 20 games");

  FramesUntilMeasured(1'000'000);
  ASSERT_FALSE(panel->measuring());
  ASSERT_TRUE(panel->result().has_value());
  EXPECT_EQ(*panel->result(), expected);
  EXPECT_TRUE(panel->results->activeSelf());
  EXPECT_FALSE(panel->progressTrack->activeSelf()) << "the bar is gone with the games";
  EXPECT_EQ(panel->message->text, "10 games in each mode");

  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(m);
    const bot::BotSummary& s = m == 0 ? expected.plain : expected.boosted;
    const studio::MeasurePanel::ModeView& view = panel->modes[static_cast<std::size_t>(m)];
    // Tenths of a percent of ten games: the win rate is a whole ten.
    EXPECT_EQ(view.winRate->text, std::to_string(s.wins * 10) + ".0 %");
    EXPECT_EQ(view.losses->text, "board full " + std::to_string(s.boardFull * 10) + ".0 %, locked " +
                                     std::to_string(s.locked * 10) + ".0 %");
    EXPECT_NE(view.interval->text.find(" to "), std::string::npos) << view.interval->text;
    if (s.wins == 0) {
      EXPECT_EQ(view.movesLeft->text, "no win");
    } else {
      EXPECT_NE(view.movesLeft->text.find(" moves left on wins"), std::string::npos) << view.movesLeft->text;
    }
    // The bars: the most frequent count of moves left stands full height,
    // every other in proportion, none where no game ended.
    std::vector<int> counts(studio::MeasurePanel::kBars, 0);
    for (std::size_t k = 0; k < s.movesLeftOnWins.size(); ++k)
      counts[std::min<std::size_t>(k, counts.size() - 1)] += s.movesLeftOnWins[k];
    const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
    for (std::size_t k = 0; k < counts.size(); ++k) {
      const float height = view.bars[k]->GetComponent<engine::UIRect>()->sizeDelta.y;
      EXPECT_FLOAT_EQ(height,
                      studio::MeasurePanel::kChartHeight * static_cast<float>(counts[k]) / static_cast<float>(most))
          << "bar " << k;
    }
  }

  panel->close->Press();
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(MeasurePanelScene, CloseStopsAMeasureUnderWayAndAnotherStartsAfresh) {
  bot::MeasureSettings many;
  many.games = 100000;  // far more than a few frames play
  many.threads = 2;
  panel->Measure(setup, many);
  runtime->StepFrames(2);
  ASSERT_TRUE(panel->measuring());
  panel->Close();
  EXPECT_FALSE(panel->measuring());
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(panel->result().has_value());

  bot::MeasureSettings few;
  few.games = 3;
  few.threads = 2;
  panel->Measure(setup, few);
  FramesUntilMeasured(1'000'000);
  ASSERT_TRUE(panel->result().has_value());
  EXPECT_EQ(*panel->result(), bot::MeasureLevel(setup, few));
}

// The studio asks while its own runtime runs: the stored level's setup is
// read on a runtime of its own meanwhile, and the record measured is the
// one put into it.
TEST_F(MeasurePanelScene, MeasuresARecordPutIntoASetupReadWhileTheRuntimeRuns) {
  runtime->StepFrames(3);
  board_rules::GameSetup other = StoredLevelSetup(5);
  EXPECT_EQ(&engine::Runtime::Current(), runtime.get()) << "the reading runtime hands back the running one";
  other.level = setup.level;
  bot::MeasureSettings settings;
  settings.games = 4;
  settings.threads = 2;
  panel->Measure(other, settings);
  FramesUntilMeasured(1'000'000);
  ASSERT_TRUE(panel->result().has_value());
  board_rules::GameSetup same = setup;
  same.storedLevel = other.storedLevel;  // the boosters a level unlocks come with its number
  EXPECT_EQ(*panel->result(), bot::MeasureLevel(same, settings));
}

// Workers as the page's are, played by the test: the job is read from its
// text, and each batch is played, written and handed in when the test says.
class TestWorkers : public studio::MeasureWorkers {
 public:
  bool starts = true;
  bool running = false;
  int stops = 0;
  std::optional<bot::MeasureJob> job;
  bot::MeasureRun* run = nullptr;

  bool Start(const std::string& jobText, bot::MeasureRun& into) override {
    if (!starts) return false;
    auto read = bot::ReadMeasureJob(jobText);
    EXPECT_TRUE(read.ok) << read.error;
    job = std::move(read.value);
    run = &into;
    running = true;
    return true;
  }
  bool Running() const override { return running; }
  void Stop() override {
    ++stops;
    running = false;
    run = nullptr;
  }
  void Deliver(bool boosters, int first, int count) {
    ASSERT_NE(run, nullptr);
    const auto batch = bot::ReadGameBatch(bot::GameBatchText(bot::PlayGameBatch(*job, boosters, first, count)));
    ASSERT_TRUE(batch.ok) << batch.error;
    ASSERT_TRUE(bot::TakeGameBatch(*run, *batch.value).ok);
  }
};

class MeasurePanelOnWorkers : public MeasurePanelScene {
 protected:
  MeasurePanelOnWorkers() { studio::MeasurePanel::UseWorkers(&workers); }
  ~MeasurePanelOnWorkers() override { studio::MeasurePanel::UseWorkers(nullptr); }
  TestWorkers workers;
};

TEST_F(MeasurePanelOnWorkers, BatchesInAnyOrderShowProgressThenTheMeasureAThreadMakes) {
  bot::MeasureSettings settings;
  settings.games = 6;
  settings.seed = 9;
  settings.threads = 2;
  panel->Measure(setup, settings);
  ASSERT_TRUE(workers.running);
  // The boosted games' second half first, then the rest as they come.
  workers.Deliver(true, 3, 3);
  runtime->StepFrames(1);
  EXPECT_EQ(panel->message->text, "Measuring: 3 of 12 games");
  EXPECT_FLOAT_EQ(panel->progress->fillAmount, 0.25f);
  EXPECT_TRUE(panel->measuring()) << "the frame plays nothing the workers play";
  workers.Deliver(false, 2, 4);
  workers.Deliver(false, 0, 2);
  runtime->StepFrames(1);
  EXPECT_EQ(panel->message->text, "Measuring: 9 of 12 games");
  workers.Deliver(true, 0, 3);
  runtime->StepFrames(1);
  ASSERT_FALSE(panel->measuring());
  ASSERT_TRUE(panel->result().has_value());
  EXPECT_EQ(*panel->result(), bot::MeasureLevel(setup, settings));
  EXPECT_EQ(workers.stops, 1) << "the workers are ended with the measure";
}

TEST_F(MeasurePanelOnWorkers, TheFramePlaysWhatWorkersThatFailOrNeverStartLeave) {
  bot::MeasureSettings settings;
  settings.games = 5;
  settings.seed = 3;
  settings.threads = 2;
  const bot::LevelMeasure expected = bot::MeasureLevel(setup, settings);
  struct Case {
    const char* name;
    bool starts;
    int deliveredBeforeFailing;  // plain games 0.. handed in
  };
  for (const Case c : {Case{"never start", false, 0}, Case{"fail after some", true, 2}}) {
    SCOPED_TRACE(c.name);
    workers.starts = c.starts;
    panel->Measure(setup, settings);
    if (c.starts) {
      workers.Deliver(false, 0, c.deliveredBeforeFailing);
      workers.running = false;  // as a worker's error ends them
    }
    FramesUntilMeasured(1'000'000);
    ASSERT_TRUE(panel->result().has_value());
    EXPECT_EQ(*panel->result(), expected);
  }
}

TEST_F(MeasurePanelOnWorkers, CloseEndsTheWorkers) {
  bot::MeasureSettings settings;
  settings.games = 50;
  panel->Measure(setup, settings);
  workers.Deliver(false, 0, 1);
  runtime->StepFrames(1);
  panel->close->Press();
  EXPECT_EQ(workers.stops, 1);
  EXPECT_FALSE(workers.running);
  EXPECT_FALSE(panel->measuring());
  EXPECT_FALSE(panel->result().has_value());
}

}  // namespace
