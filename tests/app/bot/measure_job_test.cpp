// A measure handed to other programs as text counts exactly the games a
// thread counts: the setup comes back whole, each batch of games comes back
// to the bit, batches handed in in any order fold into the same figures,
// and a broken text is refused in words.
#include "app/bot/measure_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/bot/level_bot.h"
#include "game/board/level_export.h"

namespace {

using namespace blockfuze::app::bot;

// Checks that a measure survives being turned into text, played elsewhere in batches and put
// together again. A job goes through MeasureJobText and ReadMeasureJob, its games through
// PlayGameBatch, GameBatchText and ReadGameBatch, and TakeGameBatch then folds them into a
// MeasureRun, whose result must equal that of MeasureLevel. The remaining tests feed the readers
// damaged texts and the run misplaced batches, and look for the words of the refusal. The jobs
// start from stored levels read by this helper, which uses EXPECT because a GoogleTest ASSERT
// cannot stand in a function that returns a value.
MeasureJob StoredLevelJob(int level, std::uint64_t seed) {
  BotSettings settings;
  settings.storedLevel = level;
  settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
  settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
  LevelForModel read = ReadLevel(settings);
  EXPECT_FALSE(read.levelFile.empty());
  return {std::move(read.setup), seed};
}

// A failed ASSERT leaves only this helper, not the test that called it. The size checks come first
// so that the indexes below stay in range for both lists.
void ExpectSameTemplates(const std::vector<ContainerTemplate>& got, const std::vector<ContainerTemplate>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t t = 0; t < got.size(); ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(got[t].Width, want[t].Width);
    EXPECT_EQ(got[t].Height, want[t].Height);
    EXPECT_EQ(got[t].IsFuze, want[t].IsFuze);
    EXPECT_EQ(got[t].FuzeHorizontal, want[t].FuzeHorizontal);
    ASSERT_EQ(got[t].Items.size(), want[t].Items.size());
    for (std::size_t i = 0; i < got[t].Items.size(); ++i) {
      EXPECT_EQ(got[t].Items[i].X, want[t].Items[i].X);
      EXPECT_EQ(got[t].Items[i].Y, want[t].Items[i].Y);
      EXPECT_EQ(got[t].Items[i].ID, want[t].Items[i].ID);
    }
  }
}

TEST(MeasureJob, TheSetupComesBackWhole) {
  // The seed is kept beside the setup in the job, so it is checked separately after the round
  // trip.
  MeasureJob job = StoredLevelJob(20, 77);
  // Every setting away from its default, so none is lost to one.
  job.setup.coins = 321;
  job.setup.boosterUsed = {true, false, true};
  job.setup.boosterPrice = 11;
  job.setup.lightningPrice = 22;
  job.setup.playOnPrice = 33;
  job.setup.extraMoves = 4;
  job.setup.topKeptRow = 3;
  job.setup.tutorial = true;
  const auto read = ReadMeasureJob(MeasureJobText(job));
  // The value is dereferenced from here on, so a refused text has to end the test at this point.
  ASSERT_TRUE(read.ok) << read.error;
  const board_rules::GameSetup& got = read.value->setup;
  EXPECT_EQ(read.value->seed, 77u);
  // The level is compared through its exported file text, which covers what the export writes
  // without naming each field.
  EXPECT_EQ(LevelFileText(got.level), LevelFileText(job.setup.level));
  ExpectSameTemplates(got.templates.DraggableItemContainers, job.setup.templates.DraggableItemContainers);
  ExpectSameTemplates(got.fuzePrefabs, job.setup.fuzePrefabs);
  EXPECT_EQ(got.storedLevel, job.setup.storedLevel);
  EXPECT_EQ(got.coins, 321);
  EXPECT_EQ(got.boosterUsed, job.setup.boosterUsed);
  EXPECT_EQ(got.boosterPrice, 11);
  EXPECT_EQ(got.lightningPrice, 22);
  EXPECT_EQ(got.playOnPrice, 33);
  EXPECT_EQ(got.extraMoves, 4);
  EXPECT_EQ(got.topKeptRow, 3);
  EXPECT_TRUE(got.tutorial);
}

// What a page's workers do, end to end: the job read back from its text,
// the games played in batches split over "workers", each batch written and
// read back, and handed in in an order of their own.
TEST(MeasureJob, BatchesInAnyOrderFoldIntoTheMeasureAThreadMakes) {
  const MeasureJob job = StoredLevelJob(20, 5);
  MeasureSettings settings;
  // Twelve games are played in each mode, so the run below needs 24 games before it is done.
  settings.games = 12;
  settings.seed = job.seed;
  settings.threads = 2;
  const LevelMeasure expected = MeasureLevel(job.setup, settings);
  // The batches are played from the job read back here, while the run that collects them is built
  // from the original. A setting lost in the text could therefore change the games and show in the
  // final comparison.
  const auto read = ReadMeasureJob(MeasureJobText(job));
  ASSERT_TRUE(read.ok) << read.error;

  struct Split {
    const char* name;
    // Each batch starts where the one before ended: 1, 6, 7, 12 means games 0, 1 to 5, 6, and 7 to
    // 11.
    std::vector<int> ends;  // each batch's end, both modes alike
    bool reversed;
  };
  const std::vector<Split> splits = {
      {"one batch", {12}, false},
      {"three workers", {4, 8, 12}, false},
      {"uneven, last first", {1, 6, 7, 12}, true},
  };
  for (const Split& split : splits) {
    SCOPED_TRACE(split.name);
    std::vector<std::string> texts;
    // The inner loop's step sets the next start from the current end and only then moves on. For
    // ends 4, 8, 12 it asks for four games from 0, then four from 4, then four from 8.
    for (const bool boosters : {false, true})
      for (std::size_t b = 0, first = 0; b < split.ends.size(); first = static_cast<std::size_t>(split.ends[b++]))
        texts.push_back(GameBatchText(
            PlayGameBatch(*read.value, boosters, static_cast<int>(first), split.ends[b] - static_cast<int>(first))));
    // Reversing the whole list also brings the boosted batches in ahead of the plain ones.
    if (split.reversed) std::reverse(texts.begin(), texts.end());
    MeasureRun run(job.setup, settings);
    for (const std::string& text : texts) {
      const auto batch = ReadGameBatch(text);
      ASSERT_TRUE(batch.ok) << batch.error;
      const engine::Status taken = TakeGameBatch(run, *batch.value);
      ASSERT_TRUE(taken.ok) << taken.error;
    }
    // Checked before the result, because a run also gives figures partway, when some games are
    // still to come.
    EXPECT_TRUE(run.done());
    EXPECT_EQ(run.Result(), expected);
  }
}

TEST(MeasureJob, AGameBatchComesBackToTheBit) {
  // The batch starts at game 7 with boosters on, so neither value can pass by falling back to zero
  // or false.
  GameBatch batch{true, 7, {}};
  GameResult a;
  a.won = true;
  a.movesUsed = 12;
  a.movesLeft = 3;
  a.turns = 15;
  a.simulatedSeconds = 0.1 + 0.2;  // not a short decimal
  a.boosterUses = {1, 0, 2};
  GameResult b;
  // The second game sets the flags the first leaves alone, and adds a negative count of moves left
  // and a very small time, so signs and exponents are covered too.
  b.stuck = true;
  b.boardFull = true;
  b.movesLeft = -1;
  b.simulatedSeconds = 1e-9;
  batch.games = {a, b};
  const auto read = ReadGameBatch(GameBatchText(batch));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_TRUE(read.value->boosters);
  EXPECT_EQ(read.value->first, 7);
  EXPECT_EQ(read.value->games, batch.games);
}

TEST(MeasureJob, BatchesWrittenOneAfterAnotherAreReadBackEachWhole) {
  GameResult won;
  won.won = true;
  // The batch of no games sits between two others and shares its first game, 2, with the one after
  // it. A split that dropped it or joined it to its neighbour would give the wrong number of
  // texts.
  const std::vector<GameBatch> written = {{false, 0, {won, GameResult{}}}, {false, 2, {}}, {false, 2, {won}}};
  const struct {
    const char* name;
    std::vector<std::size_t> batches;
  } cases[] = {{"none", {}}, {"one", {0}}, {"three, one of no games", {0, 1, 2}}};
  for (const auto& c : cases) {
    std::string text;
    // The texts are joined with nothing between them, so BatchTexts has to find the borders from
    // the texts themselves. An empty string must give an empty list.
    for (const std::size_t b : c.batches) text += GameBatchText(written[b]);
    const std::vector<std::string> texts = BatchTexts(text);
    ASSERT_EQ(texts.size(), c.batches.size()) << c.name;
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const auto read = ReadGameBatch(texts[k]);
      ASSERT_TRUE(read.ok) << c.name << ": " << read.error;
      EXPECT_EQ(read.value->first, written[c.batches[k]].first) << c.name;
      EXPECT_EQ(read.value->games, written[c.batches[k]].games) << c.name;
    }
  }
}

TEST(MeasureJob, RefusesBrokenTextsInWords) {
  const std::string job = MeasureJobText(StoredLevelJob(2, 1));
  // A batch of a single game is enough: its last line is that game, which the cases below remove,
  // follow with another or alter.
  const std::string games = GameBatchText({false, 0, {GameResult{}}});
  struct Case {
    const char* name;
    std::string text;
    bool isJob;
    const char* words;
  };
  // Most cases start from a good text and damage one place, so the expected words point at that
  // place. The cuts at "record" keep seven characters, the word and the one after it, and then put
  // nothing or another record there.
  const std::vector<Case> cases = {
      {"no heading", "seed 1", true, "does not start with its heading"},
      {"cut short", job.substr(0, job.find("templates")), true, "\"templates\" expected"},
      {"a level number of 0",
       [&] {
         // The number runs from just after "level " to the next space, and only that stretch is
         // replaced.
         std::string t = job;
         t.replace(t.find("level ") + 6, t.find(' ', t.find("level ") + 6) - t.find("level ") - 6, "0");
         return t;
       }(),
       true, "the level number missing or outside"},
      {"too many templates",
       [&] {
         std::string t = job;
         const std::size_t at = t.find("templates ") + 10;
         t.replace(at, t.find('\n', at) - at, "1000000");
         return t;
       }(),
       true, "the template count missing or outside"},
      {"no record", job.substr(0, job.find("record") + 7), true, "not a JSON object"},
      {"a broken record", job.substr(0, job.size() - 1), true, "not a JSON object"},
      {"a record that is a list", job.substr(0, job.find("record") + 7) + "[1, 2]", true, "not a JSON object"},
      {"a record of the wrong kinds", job.substr(0, job.find("record") + 7) + "{\"LevelDataList\": 3}", true,
       "the measure job's level does not read"},
      {"a piece naming no template",
       [&] {
         std::string t = job;
         // The search begins at the record, so an earlier match cannot be taken. The quoted key is
         // ten characters long and the eleventh is the colon, so the replacement covers the value
         // up to the next comma or brace.
         const std::size_t at = t.find("\"PrefabID\"", t.find("record")) + 11;
         t.replace(at, t.find_first_of(",}", at) - at, " 4242");
         return t;
       }(),
       true, "the measure job's level is not built: PrefabID 4242 is not a container template"},
      {"games without heading", "plain 0 1\n0 0 0 0 0 0 0 0 0 0", false, "do not start with their heading"},
      {"an unknown mode", "blockfuze games 1\nboth 0 0\n", false, "\"plain\" or \"boosted\" expected"},
      {"fewer games than counted", games.substr(0, games.rfind('\n', games.size() - 2) + 1), false,
       "missing or outside"},
      {"more games than counted", games + "1 0 0 3 2 4 1.5 0 0 0\n", false, "more than the games counted"},
      {"a win of 2",
       [&] {
         // Searching back from the second last character skips the final newline, so the position
         // found is the start of the last line, where the game's win stands.
         std::string t = games;
         t[t.rfind('\n', t.size() - 2) + 1] = '2';
         return t;
       }(),
       false, "a game's win missing or outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the error is read, as a refused text has no value to look at. If a broken text were
    // accepted, the expected words would be absent and the case would fail.
    const std::string error = c.isJob ? ReadMeasureJob(c.text).error : ReadGameBatch(c.text).error;
    EXPECT_NE(error.find(c.words), std::string::npos) << error;
  }
}

TEST(MeasureJob, ABatchOutsideTheMeasureOrAlreadyInIsRefusedWhole) {
  const MeasureJob job = StoredLevelJob(2, 1);
  MeasureSettings settings;
  settings.games = 4;
  MeasureRun run(job.setup, settings);
  // Takes up plain games 1 and 2 of 0 to 3, leaving game 0 free for the overlap case.
  const GameBatch two{false, 1, {GameResult{}, GameResult{}}};
  ASSERT_TRUE(TakeGameBatch(run, two).ok);
  EXPECT_EQ(run.played(), 2);
  struct Case {
    const char* name;
    GameBatch batch;
    const char* words;
  };
  // The first case covers games 3 and 4, of which only 3 exists. The last covers 0 and 1, where 0
  // is still free, so it shows that one taken game turns the whole batch away.
  const std::vector<Case> cases = {
      {"past the last game", {false, 3, {GameResult{}, GameResult{}}}, "outside the measure's 4"},
      {"before the first", {true, -1, {GameResult{}}}, "outside the measure's 4"},
      {"overlapping one in", {false, 0, {GameResult{}, GameResult{}}}, "game 1 is already in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Status taken = TakeGameBatch(run, c.batch);
    EXPECT_FALSE(taken.ok);
    EXPECT_NE(taken.error.find(c.words), std::string::npos) << taken.error;
    // Checked after each refusal, since a batch counted in part would raise the 2 and upset the
    // cases after it.
    EXPECT_EQ(run.played(), 2) << "nothing of a refused batch is counted";
  }
  // The same games of the other mode are apart from these.
  EXPECT_TRUE(TakeGameBatch(run, {true, 1, {GameResult{}, GameResult{}}}).ok);
  EXPECT_EQ(run.played(), 4);
}

}  // namespace
