/*
 * Turns what a running game receives into script lines that replay it. Start writes the header and
 * launch lines, then hooks observers into the input and the runtime; from there OnInput and
 * OnFrame supply events until Stop unhooks them. Equal frames are only counted, and FlushFrames
 * writes the count as one line. Whatever writes another event flushes that count first, which
 * keeps the file in the order things happened.
 */
#include "app/script/session_recorder.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/script/recording_format.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace blockfuze::app::record {
namespace {

using script::Command;
using script::CommandKind;

// The double the shortest text of `value` reads as: the line stays short and
// the replay's float is the recorded one.
double Shortest(float value) {
  // The float 0.1 widens to 0.10000000149..., but its shortest text is "0.1" and reads as the
  // double 0.1, which converts back to the same float.
  double out = value;
  engine::ReadNumber(engine::ShortestText(value), out);
  return out;
}

Command TouchCommand(const engine::InputCall& call) {
  Command c;
  c.kind = CommandKind::Touch;
  c.finger = call.id;
  using Kind = engine::InputCall::Kind;
  c.phase = call.kind == Kind::Press  ? script::TouchPhase::Down
            : call.kind == Kind::Move ? script::TouchPhase::Move
                                      : script::TouchPhase::Up;
  c.screenX = Shortest(call.screen.x);
  c.screenY = Shortest(call.screen.y);
  return c;
}

}  // namespace

// Opening with "w" empties an existing file at once, before Start has written anything.
std::unique_ptr<SessionRecorder> SessionRecorder::Create(const std::string& path, engine::Status& status) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    status = engine::Status::Failed("cannot write the recording '" + path + "': " + std::strerror(errno));
    return nullptr;
  }
  status = engine::Status::Done();
  return std::unique_ptr<SessionRecorder>(new SessionRecorder(file, path));
}

SessionRecorder::~SessionRecorder() {
  // Must come before the close: frames still being counted exist only in memory.
  FlushFrames();
  std::fclose(file_);
}

void SessionRecorder::Start(engine::Runtime& runtime, const std::vector<std::string>& launchArgs,
                            const std::vector<std::string>& notes) {
  runtime_ = &runtime;
  // The starting size is what OnFrame compares against, so a screen line appears only once the
  // size changes.
  screen_ = runtime.backend() ? runtime.backend()->ScreenSize() : runtime.input().screenSize();
  // The header has to be the first line, as ScriptReader looks for it only there.
  Write(std::string(script::kRecordingHeader) + " Replay: blockfuze --script THIS_FILE");
  for (const std::string& note : notes) Write("# " + note);
  // As many launch lines as keep each within a script line's limit; the
  // replay joins them. The first starts with the recording's format.
  Command launch;
  launch.kind = CommandKind::Launch;
  launch.launchArgs = {std::string(script::kRecordingFormatOption), std::to_string(script::kRecordingFormat)};
  for (const std::string& arg : launchArgs) {
    // The 1 is the space before the argument. With a limit of 100, a line of 90 bytes and an
    // argument of 10 would make 101, so the argument starts a new launch line.
    const bool full =
        !launch.launchArgs.empty() && script::FormatCommand(launch).size() + 1 + arg.size() > script::kMaxLineBytes;
    if (full) {
      Write(script::FormatCommand(launch));
      launch.launchArgs.clear();
    }
    launch.launchArgs.push_back(arg);
  }
  if (!launch.launchArgs.empty()) Write(script::FormatCommand(launch));
  // Hooked up last, so no event can land among the launch lines.
  runtime.input().SetObserver([this](const engine::InputCall& call) { OnInput(call); });
  runtime.SetFrameObserver([this](float delta) { OnFrame(delta); });
}

void SessionRecorder::Action(const Command& command) {
  FlushFrames();
  Write(script::FormatCommand(command));
  // Tells OnFrame to skip the next frame, which the replayed command runs by itself; counting it
  // too would make the replay one frame longer.
  frameIsTheAction_ = true;
}

void SessionRecorder::State() {
  FlushFrames();
  Write("state");
}

void SessionRecorder::Stop(bool finalState) {
  // A second call, or one without Start, does nothing. The observers are removed before the last
  // lines are written.
  if (!runtime_) return;
  runtime_->input().SetObserver({});
  runtime_->SetFrameObserver({});
  runtime_ = nullptr;
  if (finalState) State();
  FlushFrames();
}

void SessionRecorder::OnInput(const engine::InputCall& call) {
  FlushFrames();
  using Kind = engine::InputCall::Kind;
  Command c;
  switch (call.kind) {
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
      c = TouchCommand(call);
      break;
    case Kind::Key:
      c.kind = CommandKind::Key;
      c.name = "escape";
      break;
    case Kind::AppShown:
      c.kind = CommandKind::Shown;
      c.shown = call.shown;
      break;
  }
  Write(script::FormatCommand(c));
}

// A new screen size is written ahead of the frame that met it, so the replay resizes before
// running that frame.
void SessionRecorder::OnFrame(float unscaledDelta) {
  if (const engine::Vec2 screen = runtime_->backend() ? runtime_->backend()->ScreenSize() : screen_;
      screen.x != screen_.x || screen.y != screen_.y) {
    FlushFrames();
    screen_ = screen;
    Command c;
    c.kind = CommandKind::Screen;
    c.width = static_cast<int>(std::lround(screen.x));
    c.height = static_cast<int>(std::lround(screen.y));
    Write(script::FormatCommand(c));
  }
  if (frameIsTheAction_) {
    frameIsTheAction_ = false;
    return;
  }
  const double seconds = Shortest(unscaledDelta);
  // Sixty frames of one length become a single line. A different length starts a new count, and so
  // does reaching kMaxFrames.
  if (frames_ > 0 && (seconds != frameSeconds_ || frames_ == script::kMaxFrames)) FlushFrames();
  frameSeconds_ = seconds;
  ++frames_;
}

void SessionRecorder::FlushFrames() {
  if (frames_ == 0) return;
  Command c;
  c.kind = CommandKind::Frames;
  c.frames = frames_;
  c.frameSeconds = frameSeconds_;
  frames_ = 0;
  Write(script::FormatCommand(c));
}

// Flushes after each line, so a crash loses at most the frames still being counted. The first
// failure is reported once and turns later writes into no-ops, while the game itself goes on.
void SessionRecorder::Write(const std::string& line) {
  if (failed_) return;
  if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF || std::fflush(file_) != 0) {
    failed_ = true;
    engine::ReportToUser("the recording '" + path_ + "' could not be written on: " + std::strerror(errno));
  }
}

}  // namespace blockfuze::app::record
