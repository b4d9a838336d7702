#pragma once
// How hard a level is, as the bot finds it: many games of one level record
// without boosters and with them, each summed up (bot_summary.h). Game i of a
// mode plays seed + i as --bot does, so the two count the same games. The
// level is any record, a stored level's or one in the making: the setup
// carries it with the templates and prices its games play with.
#include <atomic>
#include <cstdint>
#include <vector>

#include "app/bot/bot_summary.h"
#include "game/board/model_game.h"

namespace blockfuze::app::bot {

struct MeasureSettings {
  int games = 2000;  // in each mode
  std::uint64_t seed = 1;
  // Threads the games share; 0: every core. Each game's result depends on
  // its seed alone, whatever the count.
  int threads = 0;
};

struct LevelMeasure {
  BotSummary plain;    // without boosters
  BotSummary boosted;  // with boosters and the fail panels' offers
  bool operator==(const LevelMeasure&) const = default;
};

// What another thread may read and ask of a measure under way.
struct MeasureWatch {
  std::atomic<int> played{0};  // games ended so far, both modes
  // Once set, no game is begun: the measure ends soon, and its counts are
  // not the level's.
  std::atomic<bool> stop{false};
};

// Game `seed` of one mode, as the measure counts it: the one game every way
// of measuring plays, on a thread, a frame's slice or a page's worker.
GameResult MeasureGame(const board_rules::GameSetup& setup, std::uint64_t seed, bool boosters,
                       board_rules::MovePreview& preview);

// The level's games of both modes, a few at a time: the browser's single
// thread plays a slice between frames, and games played elsewhere (the
// page's workers) are handed in, in any order; a slice plays only the games
// not yet handed in.
class MeasureRun {
 public:
  MeasureRun(board_rules::GameSetup setup, const MeasureSettings& settings);
  int total() const { return static_cast<int>(results_.size()); }
  int played() const { return played_; }
  bool done() const { return played_ >= total(); }
  const board_rules::GameSetup& setup() const { return setup_; }
  const MeasureSettings& settings() const { return settings_; }
  // Plays up to `count` more games; whether all are played.
  bool PlaySome(int count);
  // Game `index` of a mode, played elsewhere. False, and nothing counted,
  // for a game outside the measure or one already in.
  bool Take(bool boosters, int index, const GameResult& result);
  // Whether game `index` of a mode is in.
  bool Has(bool boosters, int index) const;
  // The summaries of the games played so far, each mode's in seed order.
  LevelMeasure Result() const;

 private:
  friend LevelMeasure MeasureLevel(const board_rules::GameSetup&, const MeasureSettings&, MeasureWatch*);
  // Game `k` of both modes: the plain ones first.
  GameResult PlayOne(int k, board_rules::MovePreview& preview) const;

  board_rules::GameSetup setup_;
  MeasureSettings settings_;
  std::vector<GameResult> results_;
  std::vector<bool> in_;  // by slot: played or handed in
  int played_ = 0;
  int next_ = 0;  // no slot before it is still to play
};

// Plays every game, on `settings.threads` threads where the build has them,
// counting each into `watch` (when given) as it ends.
LevelMeasure MeasureLevel(const board_rules::GameSetup& setup, const MeasureSettings& settings,
                          MeasureWatch* watch = nullptr);

}  // namespace blockfuze::app::bot
