// The program of the page's measure workers: the board model and the bot
// alone, no scene, no drawing, no sound. A worker hands it a measure job's
// text (measure_job.h) and a range of one mode's games; it plays them with
// the measure's own game and answers the batch as text. The job is read
// once and kept while the same text comes.
#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>

#include "app/bot/measure_job.h"

namespace {

std::string jobText;
std::optional<blockfuze::app::bot::MeasureJob> job;
std::string answer;

}  // namespace

// Games first .. first + count - 1 of the plain games (boosters 0) or the
// boosted ones; an empty text when the job does not read (it says why).
extern "C" EMSCRIPTEN_KEEPALIVE const char* blockfuze_measure_games(const char* text, int boosters, int first,
                                                                    int count) {
  using namespace blockfuze::app::bot;
  if (!job || jobText != text) {
    auto read = ReadMeasureJob(text);
    if (!read.ok) {
      std::fprintf(stderr, "blockfuze: measure worker: %s\n", read.error.c_str());
      job.reset();
      answer.clear();
      return answer.c_str();
    }
    job = std::move(read.value);
    jobText = text;
  }
  answer = GameBatchText(PlayGameBatch(*job, boosters != 0, first, count < 0 ? 0 : count));
  return answer.c_str();
}

int main() { return 0; }
