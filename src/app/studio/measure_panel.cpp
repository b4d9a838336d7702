/*
 * Shows how often a level is won, with and without boosters, by playing many games while the frame
 * loop keeps running. Measure starts a job; Update polls it, moves the progress bar and hands the
 * finished result to Show; Stop and Close abandon it. The games are played by a thread of the
 * panel's own, by the workers set through UseWorkers, or by the frame itself a few at a time. All
 * these ways end at the same done flag in Job, so Update needs one finishing path.
 */
#include "app/studio/measure_panel.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>

#include "app/bot/measure_job.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/interface_parts.h"

namespace blockfuze::app::studio {
namespace {

using engine::Color;
using engine::GameObject;
using namespace interface_parts;

constexpr float kCardHeight = 1640;
constexpr float kColumnWidth = 760;
constexpr float kModeTop[] = {300, 850};  // each mode's block on the card
constexpr float kChartTop = 262;          // in the mode's block
constexpr Color kBarColors[] = {Color::Hex(0x2f7fe0), Color::Hex(0xf0a020)};
constexpr Color kTrackColor = Color::Hex(0xe6e1d6);
constexpr const char* kModeNames[] = {"Without boosters", "With boosters"};

// Not owned, and read only when a measurement starts. A running job keeps its own pointer, so
// UseWorkers changes nothing for it.
MeasureWorkers* workersInUse = nullptr;

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// Takes a share from 0 to 1: 0.4567 becomes "45.7 %".
std::string Percent(double share) { return Fixed(100 * share, 1) + " %"; }

engine::Text& Line(GameObject& parent, const std::string& name, float top, float size, Color color, bool bold = false) {
  engine::Text& text = Label(
      parent, name, "", {.anchor = {0, 0}, .pivot = {0, 0}, .position = {0, top}, .size = {kColumnWidth, size * 1.3f}},
      size, color, bold);
  text.alignment = engine::TextAlign::Left;
  return text;
}

MeasurePanel::ModeView BuildMode(GameObject& results, int m) {
  MeasurePanel::ModeView view;
  GameObject& block = Element(results, Indexed("Mode", m),
                              {.anchor = {0.5f, 0},
                               .pivot = {0.5f, 0},
                               .position = {0, kModeTop[m]},
                               .size = {kColumnWidth, kChartTop + MeasurePanel::kChartHeight + 50}});
  Line(block, "Name", 0, 48, kInkColor, true).text = kModeNames[m];
  engine::Text& rate = Line(block, "WinRate", 60, 64, kInkColor, true);
  engine::Text& interval = Line(block, "Interval", 70, 40, kMutedInk);
  interval.alignment = engine::TextAlign::Right;
  view.winRate = &rate;
  view.interval = &interval;
  view.movesLeft = &Line(block, "MovesLeft", 140, 40, kInkColor);
  view.losses = &Line(block, "Losses", 195, 40, kMutedInk);
  GameObject& chart = Element(block, "Chart",
                              {.anchor = {0, 0},
                               .pivot = {0, 0},
                               .position = {0, kChartTop},
                               .size = {kColumnWidth, MeasurePanel::kChartHeight}});
  AddImage(chart, engine::Sprite{}, kTrackColor);
  const float slot = kColumnWidth / MeasurePanel::kBars;
  for (int k = 0; k < MeasurePanel::kBars; ++k) {
    GameObject& bar = Element(
        chart, Indexed("Bar", k),
        {.anchor = {0, 1}, .pivot = {0, 1}, .position = {slot * static_cast<float>(k) + 2, 0}, .size = {slot - 4, 0}});
    AddImage(bar, engine::Sprite{}, kBarColors[m]);
    view.bars[static_cast<std::size_t>(k)] = &bar;
  }
  const Place under{.anchor = {0, 1}, .pivot = {0, 0}, .position = {0, 4}, .size = {kColumnWidth, 44}};
  engine::Text& first = Label(chart, "FirstBar", "0", under, 34, kMutedInk);
  first.alignment = engine::TextAlign::Left;
  Label(chart, "Axis", "moves left on wins", under, 34, kMutedInk);
  engine::Text& last = Label(chart, "LastBar", std::to_string(MeasurePanel::kBars - 1) + "+", under, 34, kMutedInk);
  last.alignment = engine::TextAlign::Right;
  view.lastBar = &last;
  return view;
}

void ShowMode(const MeasurePanel::ModeView& view, const bot::BotSummary& s) {
  view.winRate->text = Percent(s.winRate);
  view.interval->text = Fixed(100 * s.interval.low, 1) + " to " + Percent(s.interval.high) + " (95 %)";
  view.movesLeft->text = s.wins > 0 ? Fixed(s.meanMovesLeftOnWins, 1) + " moves left on wins" : "no win";
  view.losses->text = "board full " + Percent(s.boardFullShare) + ", locked " + Percent(s.lockedShare);
  std::array<int, MeasurePanel::kBars> counts{};
  // Index k is the number of moves left. Wins beyond the chart's range all go in the last bar, the
  // one labelled with a plus.
  for (std::size_t k = 0; k < s.movesLeftOnWins.size(); ++k)
    counts[std::min(k, counts.size() - 1)] += s.movesLeftOnWins[k];
  // At least 1, so a mode without wins gives flat bars and no division by zero. Otherwise the
  // tallest bar fills the chart: counts of 3 and 6 draw half and full height.
  const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
  for (std::size_t k = 0; k < counts.size(); ++k)
    if (GameObject* bar = view.bars[k].get())
      bar->GetComponent<engine::UIRect>()->sizeDelta.y =
          MeasurePanel::kChartHeight * static_cast<float>(counts[k]) / most;
}

}  // namespace

// What the worker and the frame share: the worker writes the counts, then
// says so; the frame reads them only after.
struct MeasurePanel::Job {
  board_rules::GameSetup setup;
  bot::MeasureSettings settings;
  bot::MeasureWatch watch;
  std::atomic<bool> done{false};
  bot::LevelMeasure measure;
  // Played in the frame, or handed in by the workers: no thread of the panel's.
  std::unique_ptr<bot::MeasureRun> run;
  MeasureWorkers* workers = nullptr;  // while they play
};

void MeasurePanel::UseWorkers(MeasureWorkers* workers) { workersInUse = workers; }

void MeasurePanel::Measure(board_rules::GameSetup setup, const bot::MeasureSettings& settings) {
  Stop();
  result_.reset();
  // Shared, so the thread's copy of the pointer keeps the job alive for as long as it writes to
  // it.
  auto job = std::make_shared<Job>();
  job->setup = std::move(setup);
  job->settings = settings;
  job_ = job;
  if (workersInUse) {
    job->run = std::make_unique<bot::MeasureRun>(job->setup, job->settings);
    // When Start answers no, the run is kept and the job's workers pointer stays null, so Update
    // plays the games in the frame; the panel's own thread is used only when there is no run.
    if (workersInUse->Start(bot::MeasureJobText({job->setup, settings.seed}), *job->run)) job->workers = workersInUse;
  }
#ifdef BLOCKFUZE_SINGLE_THREAD
  if (!job->run) job->run = std::make_unique<bot::MeasureRun>(job->setup, job->settings);
#else
  if (!job->run)
    worker_ = std::jthread([job] {
      job->measure = bot::MeasureLevel(job->setup, job->settings, &job->watch);
      // Release pairs with the acquire in Update: once the frame sees the flag, the measure
      // written just before it is complete for the frame too.
      job->done.store(true, std::memory_order_release);
    });
#endif
  gameObject().SetActive(true);
  if (GameObject* shown = results.get()) shown->SetActive(false);
  if (GameObject* track = progressTrack.get()) track->SetActive(true);
  if (engine::Image* bar = progress.get()) bar->fillAmount = 0;
  // Each mode plays settings.games games, hence twice as many in all: 500 gives a total of 1000.
  if (engine::Text* text = message.get())
    text->text = "Measuring: 0 of " + std::to_string(2 * settings.games) + " games";
}

void MeasurePanel::Stop() {
  // The stop flag is set before the join, or the frame would wait here for all the remaining
  // games. Workers are stopped before the job goes, since they were handed its run.
  if (job_) job_->watch.stop.store(true);
  if (job_ && job_->workers) job_->workers->Stop();
#ifndef BLOCKFUZE_SINGLE_THREAD
  if (worker_.joinable()) worker_.join();
#endif
  job_.reset();
}

void MeasurePanel::Close() {
  Stop();
  gameObject().SetActive(false);
}

void MeasurePanel::Update() {
  if (!job_) return;
  Job& job = *job_;
  // While workers are running the frame leaves the games to them; once they are not, it plays some
  // itself on each update, so a run they leave unfinished still comes to an end.
  if (job.run) {
    // The frame plays what no worker plays.
    if (!(job.workers && job.workers->Running())) job.run->PlaySome(kGamesPerFrame);
    // Copied to the watch because the progress code below reads the count there, whichever way the
    // games are played.
    job.watch.played.store(job.run->played());
    if (job.run->done()) {
      job.measure = job.run->Result();
      job.done.store(true);
    }
  }
  const int total = 2 * job.settings.games;
  if (!job.done.load(std::memory_order_acquire)) {
    // Relaxed is enough, as this number is only shown and no other data hangs on it.
    const int played = job.watch.played.load(std::memory_order_relaxed);
    if (engine::Image* bar = progress.get()) bar->fillAmount = total > 0 ? static_cast<float>(played) / total : 1;
    if (engine::Text* text = message.get())
      text->text = "Measuring: " + std::to_string(played) + " of " + std::to_string(total) + " games";
    return;
  }
#ifndef BLOCKFUZE_SINGLE_THREAD
  if (worker_.joinable()) worker_.join();
#endif
  if (job.workers) job.workers->Stop();
  // A copy, because the reset that follows can free the job that the reference points to.
  const bot::LevelMeasure measure = job.measure;
  job_.reset();
  Show(measure);
}

void MeasurePanel::Show(const bot::LevelMeasure& measure) {
  result_ = measure;
  if (GameObject* track = progressTrack.get()) track->SetActive(false);
  if (engine::Text* text = message.get()) text->text = std::to_string(measure.plain.games) + " games in each mode";
  if (GameObject* shown = results.get()) shown->SetActive(true);
  // Index 0 is without boosters and 1 is with them, the same order as in kModeNames, kModeTop and
  // kBarColors.
  ShowMode(modes[0], measure.plain);
  ShowMode(modes[1], measure.boosted);
}

MeasurePanel& BuildMeasurePanel(GameObject& canvas) {
  const Dialog dialog = MakeDialog(canvas, "MeasurePanel", "Measure", "", kCardHeight);
  GameObject& card = *dialog.card;
  auto& panel = dialog.panel->AddComponent<MeasurePanel>();
  panel.message = dialog.message;
  GameObject& track = Element(
      card, "Progress", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 270}, .size = {kColumnWidth, 30}});
  AddImage(track, Rounded(0.5f), kTrackColor);
  GameObject& fill = Element(track, "Fill", {.size = {kColumnWidth, 30}});
  engine::Image& bar = AddImage(fill, engine::Sprite{}, kGoColor);
  bar.fillAmount = 0;
  panel.progress = &bar;
  panel.progressTrack = &track;
  GameObject& results = Element(card, "Results", {.anchor = {0, 0}, .pivot = {0, 0}, .size = {860, kCardHeight}});
  panel.results = &results;
  for (int m = 0; m < 2; ++m) panel.modes[static_cast<std::size_t>(m)] = BuildMode(results, m);
  engine::Button& close = MakeButton(card, "CloseMeasureButton", "Close", DialogButton(0), kRestartColor);
  // The callback holds a handle, so a click after the panel is gone does nothing.
  close.onClick.Add([self = engine::Handle<MeasurePanel>(&panel)] {
    if (MeasurePanel* p = self.get()) p->Close();
  });
  panel.close = &close;
  // Hidden until Show has results to fill in.
  results.SetActive(false);
  return panel;
}

}  // namespace blockfuze::app::studio
