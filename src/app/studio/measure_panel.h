#pragma once
// The studio's Measure: a dialog that plays the bot's games of the level
// record it is handed (level_measure.h) away from the frame, a bar filling
// as they end, then shows each mode's win rate with its 95 % interval, the
// moves left on wins, the shares of board-full and locked losses and the
// won games by moves left as bars; Close stops a measure under way. With
// threads the games run on a worker (itself on every core) and the frame
// only reads how far it got; the browser's single thread hands them to the
// page's workers (measure_workers.h), or plays a slice of games a frame
// where there are none.
#include <array>
#include <memory>
#include <optional>

#include "app/bot/level_measure.h"
#include "app/studio/measure_workers.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#ifndef BLOCKFUZE_SINGLE_THREAD
#include <thread>
#endif

namespace blockfuze::app::studio {

class MeasurePanel : public engine::Component {
 public:
  // Bars of the histogram; the last one holds every win with more moves left.
  static constexpr int kBars = 25;
  static constexpr float kChartHeight = 200;  // a full bar, in reference pixels
  // Games a frame where there is no thread or worker to play them on.
  static constexpr int kGamesPerFrame = 8;

  struct ModeView {
    engine::Handle<engine::Text> winRate;    // "37.1 %"
    engine::Handle<engine::Text> interval;   // "35.0 to 39.2 %"
    engine::Handle<engine::Text> movesLeft;  // "4.9 moves left on wins"
    engine::Handle<engine::Text> losses;     // "board full 1.1 %, locked 2.0 %"
    std::array<engine::Handle<engine::GameObject>, kBars> bars;
    engine::Handle<engine::Text> lastBar;  // "24+"
  };
  engine::Handle<engine::Text> message;              // the progress, then what was measured
  engine::Handle<engine::GameObject> progressTrack;  // shown while the games run
  engine::Handle<engine::Image> progress;            // its fill
  engine::Handle<engine::GameObject> results;        // both modes' views
  std::array<ModeView, 2> modes;                     // without boosters, with them
  engine::Handle<engine::Button> close;

  ~MeasurePanel() override { Stop(); }

  // Shows the panel and measures the setup's record; a measure under way is
  // dropped first.
  void Measure(board_rules::GameSetup setup, const bot::MeasureSettings& settings = {});
  bool measuring() const { return job_ != nullptr; }
  // The last finished measure's counts, as shown.
  const std::optional<bot::LevelMeasure>& result() const { return result_; }
  // Hides the panel and stops a measure under way.
  void Close();
  // Where measures are played from now on, when set: the page's workers.
  // Not owned; it outlives every panel.
  static void UseWorkers(MeasureWorkers* workers);

 protected:
  void Update() override;
  void OnDestroy() override { Stop(); }

 private:
  struct Job;
  void Stop();
  void Show(const bot::LevelMeasure& measure);

  std::shared_ptr<Job> job_;
  std::optional<bot::LevelMeasure> result_;
#ifndef BLOCKFUZE_SINGLE_THREAD
  std::jthread worker_;
#endif
};

// Builds the panel, hidden, on `canvas`; the component sits on its object.
MeasurePanel& BuildMeasurePanel(engine::GameObject& canvas);

}  // namespace blockfuze::app::studio
