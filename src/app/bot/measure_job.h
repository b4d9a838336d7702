#pragma once
// A measure's games handed to another program and back: the page's workers
// run a program of their own, so the setup goes to them as text (the level
// record as the studio's Save writes it, the templates and the prices the
// games play with), and each batch of games comes back as text. Both ends
// read and write with these, and the games are the measure's own
// (level_measure.h), so a worker's result is the one a thread would count.
#include <cstdint>
#include <string>
#include <vector>

#include "app/bot/level_measure.h"
#include "engine/core/status.h"

namespace blockfuze::app::bot {

// Past these a job is refused: no level needs as many, and a reader handed
// a broken text does not allocate without end.
inline constexpr int kMaxJobTemplates = 1000;
inline constexpr int kMaxJobTemplateItems = 64;
// Games in one batch of results.
inline constexpr int kMaxBatchGames = 100000;

struct MeasureJob {
  board_rules::GameSetup setup;
  std::uint64_t seed = 1;  // game i of a mode plays seed + i
};

std::string MeasureJobText(const MeasureJob& job);
engine::Result<MeasureJob> ReadMeasureJob(const std::string& text);

// Games first .. first + games.size() - 1 of one mode.
struct GameBatch {
  bool boosters = false;
  int first = 0;
  std::vector<GameResult> games;
};

std::string GameBatchText(const GameBatch& batch);
engine::Result<GameBatch> ReadGameBatch(const std::string& text);
// The batches of a text of several written one after another, each whole.
std::vector<std::string> BatchTexts(const std::string& text);

// Plays games first .. first + count - 1 of one mode of the job.
GameBatch PlayGameBatch(const MeasureJob& job, bool boosters, int first, int count);

// Counts a batch into a measure under way; refused whole when a game is
// outside the measure or already in.
engine::Status TakeGameBatch(MeasureRun& run, const GameBatch& batch);

}  // namespace blockfuze::app::bot
