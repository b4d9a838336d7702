/*
 * Plays script commands on a running game and reads the script they come from. RunScript pulls
 * lines from ScriptReader, parses them and hands the commands to ScriptRunner::Run, stopping at
 * the first error. ReadLaunch has to come before NextLine, since it consumes the launch lines and
 * keeps back the first command after them. Finger commands turn a board cell into a world point,
 * then a screen point, and enter through engine::Input, while click and restart act on the game
 * directly and tell the recorder first. Waiting means stepping frames until a condition holds or a
 * frame limit runs out.
 */
#include "app/script/script_runner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/script/board_cell.h"
#include "app/script/feedback_log.h"
#include "app/script/recording_format.h"
#include "app/script/script_input.h"
#include "app/script/session_recorder.h"
#include "app/script/state_line.h"
#include "engine/camera/camera.h"
#include "engine/headless/headless_backend.h"
#include "engine/touch/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_rect.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/grid_manager.h"
#include "game/ui/home_screen_manager.h"

namespace blockfuze::app::script {
namespace {

constexpr double kDragStep = 0.1;  // world units per frame: a calm, steady slide
// A press held this long is never taken for a tap.
const int kHoldFrames = static_cast<int>(std::ceil(engine::TouchInput::kTapSeconds / engine::Runtime::kFixedStep)) + 1;

// A cell reaches from column to column + 1 in x and from row - 1 to row in y, so cell (2, 3) has
// its centre at (2.5, 2.5).
engine::Vec2 CellCentre(int column, int row) {
  return {static_cast<float>(column) + 0.5f, static_cast<float>(row) - 0.5f};
}

// By name, shown or hidden: a button on a closed panel exists all the same.
engine::Clickable* ClickableNamed(const engine::World& world, const std::string& name) {
  // An object with the right name but no Clickable is passed over and the search goes on; among
  // several matches the first in the world's order wins.
  for (const engine::GameObject* object : world.Objects())
    if (object->name() == name)
      if (auto* clickable = object->GetComponent<engine::Clickable>()) return clickable;
  return nullptr;
}

// Whether a finger at the button's centre would land on it: nothing drawn
// over it there (a panel, a full-screen ad, a form) takes the touch first.
bool ReachableAtItsCentre(engine::Runtime& runtime, engine::Clickable& button) {
  const auto* rect = button.gameObject().GetComponent<engine::UIRect>();
  if (!rect) return false;
  const engine::Vec2 screen = runtime.input().screenSize();
  const engine::Rect r = rect->ScreenRect(screen);
  engine::GameObject* hit = engine::InterfaceHitTest(runtime.world(), {r.x + r.w / 2, r.y + r.h / 2}, screen);
  // Compares the clickable that belongs to the hit object, not the hit object itself, with the
  // button.
  return hit && engine::ClickableOf(*hit) == &button;
}

// The interface builder names every button's object after its field, and a
// list entry NAME[i].
std::string ButtonName(const Command& c) { return c.index ? c.name + "[" + std::to_string(*c.index) + "]" : c.name; }

}  // namespace

// Null while the world holds no GridManager, so callers test the result; a lookup that found
// nothing is repeated at the next call.
GridManager* ScriptRunner::Board() const {
  // Asked every frame while settling: look the board up only when it changed.
  if (!board_) board_ = runtime_.world().FindFirstObjectOfType<GridManager>();
  return board_.get();
}

// Looks before it steps, so a board that is already up costs only the frames of Settle. The
// default 10 seconds come to 600 frames of 1/60 s.
bool ScriptRunner::WaitForGameScene(double seconds) {
  const int frames = static_cast<int>(std::lround(seconds / engine::Runtime::kFixedStep));
  for (int i = 0; i < frames; ++i) {
    const GridManager* board = Board();
    // A level file error ends the wait as well; otherwise a level that cannot load would use up
    // the whole time and be reported as a missing scene.
    if (board && (board->currentLevel() || !board->levelFile.error().empty())) {
      Settle();
      return true;
    }
    Frame();
  }
  return false;
}

void ScriptRunner::WaitUntilPlayable(double seconds) {
  const auto* home = runtime_.world().FindFirstObjectOfType<HomeScreenManager>();
  const engine::GameObject* panel = home ? home->HomeScreenPanel.get() : nullptr;
  const engine::Button* play = home ? home->PlayButton.get() : nullptr;
  if (!panel || !play) return;
  const int frames = static_cast<int>(std::lround(seconds / engine::Runtime::kFixedStep));
  // An x scale below 1 means the button is still growing. The wait also ends when the panel
  // closes, and running out of frames (300 for 5 seconds) is not reported to the caller.
  for (int i = 0; i < frames && panel->activeInHierarchy() && play->gameObject().localScale().x < 1; ++i) Frame();
}

bool ScriptRunner::LeaveHomeScreen() {
  const auto* home = runtime_.world().FindFirstObjectOfType<HomeScreenManager>();
  const engine::GameObject* panel = home ? home->HomeScreenPanel.get() : nullptr;
  engine::Button* play = home ? home->PlayButton.get() : nullptr;
  if (!panel || !panel->activeInHierarchy() || !play) return false;
  // Pressed directly rather than with the finger, so this needs no camera and no screen point.
  play->Press();
  Settle();
  return true;
}

// Without a board there is nothing to wait for, so Settle then stops after its first frame. A
// pending delayed call outweighs both touch being on and the level being over, because it may
// still change the board.
bool ScriptRunner::Settled() const {
  const GridManager* board = Board();
  if (!board) return true;
  if (runtime_.tweens().PendingDelayedCalls() > 0) return false;
  return board->touchEnabled() || board->IsLevelEnd();
}

void ScriptRunner::Settle() {
  // At least one frame, so that what the last command made has started and
  // scheduled its own steps before the board counts as quiet.
  const int frames = static_cast<int>(std::lround(kMaxSettleSeconds / engine::Runtime::kFixedStep));
  // Gives up silently after 3600 frames (60 seconds), so a caller cannot take its return as proof
  // that the board is quiet.
  for (int i = 0; i < frames; ++i) {
    Frame();
    if (Settled()) return;
  }
}

void ScriptRunner::WaitForBuiltLevel() {
  const int frames = static_cast<int>(std::lround(kMaxSettleSeconds / engine::Runtime::kFixedStep));
  for (int i = 0; i < frames; ++i) {
    const GridManager* board = Board();
    // Tested before the frame, unlike in Settle: a finished board costs no frame at all.
    if (!board || !board->LevelBuilding()) return;
    Frame();
  }
}

// Down and MoveTo call this first because they dereference the main camera without a test of their
// own.
bool ScriptRunner::CameraReady(std::string& error) const {
  if (engine::Camera::main(runtime_.world())) return true;
  error = "the scene has no main camera to aim the finger with";
  return false;
}

bool ScriptRunner::CellOnTheBoard(const Command& c, std::string& error) const {
  const GridManager* board = Board();
  if (!board) {
    error = "there is no board yet to find cell (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ") on";
    return false;
  }
  // CellOffTheBoard answers with the reason, and an empty text means the cell is on the board.
  error = CellOffTheBoard(c, board->width(), board->height());
  return error.empty();
}

bool ScriptRunner::Down(int column, int row, std::string& error) {
  const engine::Vec2 at = CellCentre(column, row);
  // Checked before anything changes, so a refusal leaves the finger and its stored point as they
  // were.
  if (!CameraReady(error)) return false;
  // The lift runs a frame of its own, so the game handles the release before the new press
  // arrives.
  if (fingerDown_) Up();  // one finger: a second down lifts the first
  finger_ = at;
  runtime_.input().Press(kFingerId, engine::Camera::main(runtime_.world())->WorldToScreenPoint({at.x, at.y, 0}));
  fingerDown_ = true;
  Frame();
  return true;
}

// Only x changes: the finger stays at the height of the row it last went down on. The world point
// is turned into a screen point anew at each call, so a camera that has moved since is accounted
// for.
bool ScriptRunner::MoveTo(double x, std::string& error) {
  if (!CameraReady(error)) return false;
  finger_.x = static_cast<float>(x);
  const engine::Vec2 screen = engine::Camera::main(runtime_.world())->WorldToScreenPoint({finger_.x, finger_.y, 0});
  // A finger that is not down only moves the pointer.
  if (fingerDown_) runtime_.input().Move(kFingerId, screen);
  Frame();
  return true;
}

// The frame runs even when no finger is down, so the command takes the same time either way.
void ScriptRunner::Up() {
  if (fingerDown_) runtime_.input().Release(kFingerId);
  fingerDown_ = false;
  Frame();
}

// Worked example: a piece with its origin at x = 2 is pressed on column 3, whose centre is 3.5, so
// the offset is 1.5. For target column 5 the finger goes to 6.5, which puts the origin at 5. That
// slide of 3 units takes 30 steps of 0.1. With no piece on the cell the offset stays 0.5, and the
// finger goes to the target cell's centre.
bool ScriptRunner::Drag(const Command& c, std::string& error) {
  // Where the finger must go for the held piece's origin to stand on the
  // target column: it keeps the offset it had to the origin when it went down.
  double offset = 0.5;
  int targetColumn = c.targetColumn;
  if (const GridManager* board = Board()) {
    // Past the board's edge the piece goes no further than its reach anyway.
    targetColumn = std::clamp(targetColumn, 0, std::max(0, board->width() - 1));
    const ItemArray* items = board->DraggableItems().get();
    const DraggableItem* item = items ? items->Get(c.column, c.row).get() : nullptr;
    if (const DraggableItemContainer* container = item ? item->Parent.get() : nullptr)
      offset = CellCentre(c.column, c.row).x - container->gameObject().position().x;
  }
  if (!Down(c.column, c.row, error)) return false;
  // Down has already run one frame of the press, and the count must include it for the hold below.
  int frames = 1;
  const double target = targetColumn + offset;
  // From a cell of the board to a column of it: a bounded slide, whatever
  // the float's rounding does on the way.
  const int mostSteps = static_cast<int>(std::ceil(std::fabs(target - finger_.x) / kDragStep)) + 1;
  // The finger's x is a float while the target is a double, so they may never be exactly equal;
  // within 1e-4 counts as arrived.
  for (int steps = 0; steps < mostSteps && std::fabs(target - finger_.x) > 1e-4; ++steps) {
    // The clamp gives full steps of 0.1 in either direction and a shorter last one, so the finger
    // does not overshoot.
    const double step = std::clamp(target - finger_.x, -kDragStep, kDragStep);
    if (!MoveTo(finger_.x + step, error)) return false;
    ++frames;
  }
  // A short slide, or one to the piece's own column, would end soon enough to pass for a tap. The
  // finger rests in place until the press has lasted kHoldFrames.
  for (; frames < kHoldFrames; ++frames) Frame();
  Up();
  Settle();
  return true;
}

// An unknown button is an error, but one that is covered is not: the command succeeds and still
// takes its frame.
bool ScriptRunner::Click(const Command& c, std::string& error) {
  const std::string name = ButtonName(c);
  // The studio's buttons are pressed without a board.
  const bool studio = studio_ && studio_->Showing();
  engine::Clickable* button = Board() || studio ? ClickableNamed(runtime_.world(), name) : nullptr;
  if (!button) {
    error = "no button named '" + name + "'";
    return false;
  }
  // Must come before the press and be followed by exactly one frame, because the recorder leaves
  // the next frame it hears out of its count as belonging to this command.
  if (recorder_) recorder_->Action(c);
  // Ignored, as a player's press would be, when it cannot click now.
  if (ReachableAtItsCentre(runtime_, *button)) button->Press();
  Frame();
  return true;
}

void ScriptRunner::PrintState() {
  const GridManager* board = Board();
  // Without a board the state starts as an empty object, so the members below can still be added
  // and the script still gets its line.
  engine::Json state = board ? GameState(runtime_, *board) : engine::Json::MakeObject();
  if (studio_) {
    state["scene"] = runtime_.scenes().activeScene();
    state["studio"] = studio_->State();
  }
  state["log"] = TakeFeedbackLog(runtime_, adReports_);
  // Flushed at once, so that a program reading the output through a pipe gets the answer before it
  // sends the next command.
  out_ << state.Dump() << '\n' << std::flush;
  if (recorder_) recorder_->State();
}

// These are the commands a recording consists of beside its direct actions. Input commands here
// run no frame; time moves only through Frames, with the length the line gives instead of the
// fixed step. Touch bypasses finger_ and fingerDown_, so Down, MoveTo and Up know nothing of
// fingers pressed this way.
bool ScriptRunner::RunRaw(const Command& c, std::string& error) {
  engine::Input& input = runtime_.input();
  switch (c.kind) {
    case CommandKind::Frames:
      for (int i = 0; i < c.frames; ++i) runtime_.Frame(static_cast<float>(c.frameSeconds));
      return true;
    case CommandKind::Touch: {
      const engine::Vec2 at{static_cast<float>(c.screenX), static_cast<float>(c.screenY)};
      if (c.phase == TouchPhase::Down) input.Press(c.finger, at);
      if (c.phase == TouchPhase::Move) input.Move(c.finger, at);
      if (c.phase == TouchPhase::Up) input.Release(c.finger);
      return true;
    }
    case CommandKind::Key:
      input.PressKey(engine::Key::Escape);
      return true;
    case CommandKind::Shown:
      input.ReportAppShown(c.shown);
      return true;
    case CommandKind::Screen: {
      // The cast gives null for any other backend and also when there is none, so both cases are
      // refused.
      auto* headless = dynamic_cast<engine::HeadlessBackend*>(runtime_.backend());
      if (!headless) {
        error = "the screen size can change only in a headless run";
        return false;
      }
      headless->SetScreenSize({static_cast<float>(c.width), static_cast<float>(c.height)});
      return true;
    }
    default:
      error = "not a raw input command";
      return false;
  }
}

// Drag and tap wait for a level under construction and settle afterwards; down, move and up do
// neither, which leaves the timing to the script. The cell is checked after that wait, against the
// size of the finished board.
bool ScriptRunner::Run(const Command& c, std::string& error) {
  switch (c.kind) {
    case CommandKind::Wait:
      runtime_.StepSeconds(c.seconds);
      return true;
    case CommandKind::Settle:
      Settle();
      return true;
    case CommandKind::Down:
      return CellOnTheBoard(c, error) && Down(c.column, c.row, error);
    case CommandKind::Move:
      return MoveTo(c.x, error);
    case CommandKind::Up:
      Up();
      return true;
    case CommandKind::Drag:
      WaitForBuiltLevel();
      return CellOnTheBoard(c, error) && Drag(c, error);
    case CommandKind::Tap:
      WaitForBuiltLevel();
      if (!CellOnTheBoard(c, error) || !Down(c.column, c.row, error)) return false;
      Up();
      Settle();
      return true;
    case CommandKind::Click:
      return Click(c, error);
    case CommandKind::Restart:
      if (recorder_) recorder_->Action(c);
      if (GridManager* board = Board()) board->RestartLevel();
      // Runs even without a board, since the recorder has already been told of an action and
      // expects its frame.
      Frame();
      return true;
    case CommandKind::State:
      PrintState();
      return true;
    case CommandKind::Autoplay:
      if (!autoplay_) {
        error = "autoplay needs the level bot, and this game was run without it";
        return false;
      }
      return autoplay_(runtime_, *this, c.seconds, error);
    case CommandKind::Studio:
      if (!studio_) {
        error = "studio commands need the level studio (--studio)";
        return false;
      }
      return studio_->Run(*this, c.launchArgs, error);
    case CommandKind::Launch:
      error = "launch lines come first, before any other command";
      return false;
    case CommandKind::Frames:
    case CommandKind::Touch:
    case CommandKind::Key:
    case CommandKind::Shown:
    case CommandKind::Screen:
      return RunRaw(c, error);
  }
  return true;
}

// False means either the end or a line that is too long, and only the latter sets the error. The
// line is counted in both readings, so the message names the right one.
bool ScriptReader::Read(std::string& text, std::string& error) {
  const LineRead read = ReadBoundedLine(in_, text);
  if (read == LineRead::End) return false;
  ++line_;
  if (read == LineRead::TooLong) error = TooLongLine(line_, text);
  return read == LineRead::Line;
}

engine::Status ScriptReader::ReadLaunch() {
  std::string error;
  std::string text;
  bool recorded = false;
  std::optional<int> format;
  while (Read(text, error)) {
    // Only the very first line can mark the script as a recording; the verdict is used after the
    // loop, once the format is known.
    if (line_ == 1) recorded = text.starts_with(kRecordingHeader);
    ParsedLine parsed = ParseScriptLine(text, line_);
    if (!parsed.error.empty()) return engine::Status::Failed(parsed.error);
    if (!parsed.command) continue;
    if (parsed.command->kind != CommandKind::Launch) {
      // The stream may be a pipe and cannot be wound back, so the line is kept for NextLine, which
      // hands it out first.
      pending_ = text;
      break;
    }
    std::vector<std::string>& args = parsed.command->launchArgs;
    // The third argument is true only for the first launch line, as launched_ is set just after.
    // The format is taken out of the arguments before they are joined with those of earlier lines.
    error = TakeRecordingFormat(args, !launched_, line_, format);
    if (!error.empty()) return engine::Status::Failed(error);
    launched_ = true;
    launchArgs_.insert(launchArgs_.end(), args.begin(), args.end());
  }
  // A read error from the loop takes precedence over the replay check.
  if (error.empty()) error = WhyNotReplay(recorded, format);
  return error.empty() ? engine::Status::Done() : engine::Status::Failed(error);
}

bool ScriptReader::NextLine(std::string& text, int& line, std::string& error) {
  if (pending_) {
    text = std::move(*pending_);
    pending_.reset();
    // Nothing has been read since the line was put aside, so line_ is still its number.
    line = line_;
    return true;
  }
  const bool read = Read(text, error);
  line = line_;
  return read;
}

int RunScript(engine::Runtime& runtime, ScriptReader& script, std::ostream& out, std::ostream& err,
              record::SessionRecorder* recorder, AutoplayPlayer autoplay, ScriptStudio* studio) {
  ScriptRunner runner(runtime, out, recorder, autoplay, studio);
  // A recording holds every frame from the first: nothing may be waited for.
  if (!script.launched() && !(studio && studio->Showing())) {
    if (!runner.WaitForGameScene()) {
      err << "blockfuze: the game scene did not come up; the script was not run\n";
      return 1;
    }
    runner.WaitUntilPlayable();
  }
  std::string text;
  int line = 0;
  std::string unread;
  while (script.NextLine(text, line, unread)) {
    const ParsedLine parsed = ParseScriptLine(text, line);
    std::string error = parsed.error;
    // Blank and comment lines carry neither a command nor an error and fall through. Run does not
    // know the line number, so it is added here, whereas the parser was given it.
    if (error.empty() && parsed.command && !runner.Run(*parsed.command, error))
      error = "line " + std::to_string(line) + ": " + error;
    if (!error.empty()) {
      err << "blockfuze: script " << error << '\n';
      return 1;
    }
  }
  // NextLine also returns false at a line that is too long; without this test such a script would
  // count as finished.
  if (!unread.empty()) {
    err << "blockfuze: script " << unread << '\n';
    return 1;
  }
  return 0;
}

int RunScript(engine::Runtime& runtime, std::istream& in, std::ostream& out, std::ostream& err,
              AutoplayPlayer autoplay) {
  ScriptReader script(in);
  // Needed even though launch lines are refused here: it is what sets launched().
  if (const engine::Status launch = script.ReadLaunch(); !launch.ok) {
    err << "blockfuze: script " << launch.error << '\n';
    return 1;
  }
  if (script.launched()) {
    err << "blockfuze: script has launch lines, which only a new game can take\n";
    return 1;
  }
  return RunScript(runtime, script, out, err, nullptr, autoplay);
}

}  // namespace blockfuze::app::script
