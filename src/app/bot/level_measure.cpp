/*
 * Keeps one result slot per game and mode, plain games in the first half and boosted ones in the
 * second, and fills the slots slice by slice or from a pool of threads. `PlaySome` and `Take` can
 * mix on one run: both mark the slot they fill and count it, with no lock, so one thread must
 * drive them. `Result` sums up the marked slots in slot order, so the order in which games arrive
 * does not matter.
 */
#include "app/bot/level_measure.h"

#include <algorithm>
#include <utility>

#ifndef BLOCKFUZE_SINGLE_THREAD
#include <thread>
#endif

namespace blockfuze::app::bot {

MeasureRun::MeasureRun(board_rules::GameSetup setup, const MeasureSettings& settings)
    : setup_(std::move(setup)), settings_(settings) {
  // With 3 games, slots 0 to 2 are plain and 3 to 5 boosted; slot 4 is boosted game 1 and plays
  // seed + 1, as slot 1 does. A negative count gives no slots, so the run is done at once.
  const auto slots = static_cast<std::size_t>(2 * std::max(0, settings_.games));
  results_.resize(slots);
  in_.resize(slots, false);
}

GameResult MeasureGame(const board_rules::GameSetup& setup, std::uint64_t seed, bool boosters,
                       board_rules::MovePreview& preview) {
  return PlayInModel(setup, seed, boosters, preview).result;
}

GameResult MeasureRun::PlayOne(int k, board_rules::MovePreview& preview) const {
  const bool boosters = k >= settings_.games;
  const int i = boosters ? k - settings_.games : k;
  return MeasureGame(setup_, settings_.seed + static_cast<std::uint64_t>(i), boosters, preview);
}

bool MeasureRun::PlaySome(int count) {
  board_rules::MovePreview preview;
  // While the run is not done, some slot from `next_` on is unmarked, so the search below stops
  // inside the vector; testing `done()` first is what guarantees it.
  for (int n = 0; n < count && !done(); ++n) {
    while (in_[static_cast<std::size_t>(next_)]) ++next_;
    const auto k = static_cast<std::size_t>(next_);
    results_[k] = PlayOne(next_, preview);
    in_[k] = true;
    ++played_;
  }
  return done();
}

bool MeasureRun::Has(bool boosters, int index) const {
  return index >= 0 && index < settings_.games &&
         in_[static_cast<std::size_t>(boosters ? settings_.games + index : index)];
}

bool MeasureRun::Take(bool boosters, int index, const GameResult& result) {
  if (index < 0 || index >= settings_.games) return false;
  const auto k = static_cast<std::size_t>(boosters ? settings_.games + index : index);
  if (in_[k]) return false;
  results_[k] = result;
  in_[k] = true;
  ++played_;
  return true;
}

LevelMeasure MeasureRun::Result() const {
  std::vector<GameResult> modes[2];
  for (std::size_t k = 0; k < results_.size(); ++k)
    if (in_[k]) modes[k >= static_cast<std::size_t>(settings_.games) ? 1 : 0].push_back(results_[k]);
  return {Summarize(modes[0]), Summarize(modes[1])};
}

LevelMeasure MeasureLevel(const board_rules::GameSetup& setup, const MeasureSettings& settings, MeasureWatch* watch) {
  MeasureRun run(setup, settings);
#ifdef BLOCKFUZE_SINGLE_THREAD
  while (!run.done() && !(watch && watch->stop.load())) {
    run.PlaySome(1);
    if (watch) watch->played.fetch_add(1, std::memory_order_relaxed);
  }
#else
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // The core count can be reported as 0, hence the floor of 1. With 2 games a mode, 16 cores still
  // give only 4 threads, one per slot.
  const int threads = std::clamp(settings.threads > 0 ? settings.threads : cores, 1, std::max(1, run.total()));
  // Each thread takes the next game not yet taken and writes its own slot:
  // the slots are apart, the setup is only read.
  std::atomic<int> next{0};
  auto work = [&run, &next, watch] {
    board_rules::MovePreview preview;
    for (int k; (k = next.fetch_add(1, std::memory_order_relaxed)) < run.total();) {
      if (watch && watch->stop.load()) return;
      // Only the result is written here: `in_` is a `vector<bool>`, whose neighbouring bits share
      // a word, so marking slots from several threads would be a data race. The marks and the
      // count wait for the join.
      run.results_[static_cast<std::size_t>(k)] = run.PlayOne(k, preview);
      if (watch) watch->played.fetch_add(1, std::memory_order_relaxed);
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
  }  // joined
  // Every slot is marked, even after a stop, when the unplayed ones still hold default results.
  std::fill(run.in_.begin(), run.in_.end(), true);
  run.played_ = run.total();
#endif
  return run.Result();
}

}  // namespace blockfuze::app::bot
