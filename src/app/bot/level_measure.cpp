#include "app/bot/level_measure.h"

#include <algorithm>
#include <utility>

#ifndef BLOCKFUZE_SINGLE_THREAD
#include <thread>
#endif

namespace blockfuze::app::bot {

MeasureRun::MeasureRun(board_rules::GameSetup setup, const MeasureSettings& settings)
    : setup_(std::move(setup)), settings_(settings) {
  results_.resize(static_cast<std::size_t>(2 * std::max(0, settings_.games)));
}

GameResult MeasureRun::PlayOne(int k, board_rules::MovePreview& preview) const {
  const bool boosters = k >= settings_.games;
  const int i = boosters ? k - settings_.games : k;
  return PlayInModel(setup_, settings_.seed + static_cast<std::uint64_t>(i), boosters, preview).result;
}

bool MeasureRun::PlaySome(int count) {
  board_rules::MovePreview preview;
  for (int n = 0; n < count && !done(); ++n, ++played_)
    results_[static_cast<std::size_t>(played_)] = PlayOne(played_, preview);
  return done();
}

LevelMeasure MeasureRun::Result() const {
  const auto games = static_cast<std::size_t>(settings_.games);
  const auto playedPlain = std::min(static_cast<std::size_t>(played_), games);
  const auto playedBoosted = static_cast<std::size_t>(played_) - playedPlain;
  const auto plainStart = results_.begin();
  const auto boostedStart = results_.begin() + static_cast<std::ptrdiff_t>(games);
  LevelMeasure m;
  m.plain = Summarize({plainStart, plainStart + static_cast<std::ptrdiff_t>(playedPlain)});
  m.boosted = Summarize({boostedStart, boostedStart + static_cast<std::ptrdiff_t>(playedBoosted)});
  return m;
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
  const int threads = std::clamp(settings.threads > 0 ? settings.threads : cores, 1, std::max(1, run.total()));
  // Each thread takes the next game not yet taken and writes its own slot:
  // the slots are apart, the setup is only read.
  std::atomic<int> next{0};
  auto work = [&run, &next, watch] {
    board_rules::MovePreview preview;
    for (int k; (k = next.fetch_add(1, std::memory_order_relaxed)) < run.total();) {
      if (watch && watch->stop.load()) return;
      run.results_[static_cast<std::size_t>(k)] = run.PlayOne(k, preview);
      if (watch) watch->played.fetch_add(1, std::memory_order_relaxed);
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
  }  // joined
  run.played_ = run.total();
#endif
  return run.Result();
}

}  // namespace blockfuze::app::bot
