#pragma once
// Writes a session down as a script that replays it frame for frame: the
// launch options and preferences it started from, then every call into the
// input (fingers, keys, the app hidden or shown) and every frame's length, in
// the order the game met them. A player's bug report carries its reproducer:
// `blockfuze --script FILE` plays it back to the same state.
//
// The file is written as the session goes (whole lines, flushed), so a crash
// leaves everything up to its last event.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/script/script_command.h"
#include "engine/core/math.h"
#include "engine/core/status.h"

namespace engine {
class Runtime;
struct InputCall;
}  // namespace engine

namespace blockfuze::app::record {

class SessionRecorder {
 public:
  // Replaces the file at `path`; null, with the reason in `status`, when it
  // cannot be written.
  static std::unique_ptr<SessionRecorder> Create(const std::string& path, engine::Status& status);
  ~SessionRecorder();  // writes the frames still counted
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Writes the launch line, which starts with the recording's format
  // (recording_format.h), after the header and a comment line for each of
  // `notes` (what the session had that a replay will not), and starts
  // listening to the runtime, which must not outlive the recorder unless Stop
  // is called first.
  void Start(engine::Runtime& runtime, const std::vector<std::string>& launchArgs,
             const std::vector<std::string>& notes = {});
  // A script command that acts on the game directly (click, restart) and
  // runs one frame of its own: written as it is, together with its frame.
  void Action(const script::Command& command);
  // The script printed the state here; so will the replay.
  void State();
  // Stops listening; with `finalState` the replay prints the state at the end.
  void Stop(bool finalState);

 private:
  SessionRecorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  void OnInput(const engine::InputCall& call);
  void OnFrame(float unscaledDelta);
  void FlushFrames();
  void Write(const std::string& line);

  std::FILE* file_;
  std::string path_;
  engine::Runtime* runtime_ = nullptr;
  engine::Vec2 screen_{};
  int frames_ = 0;  // frames of frameSeconds_ not yet written
  double frameSeconds_ = 0;
  bool frameIsTheAction_ = false;
  bool failed_ = false;
};

}  // namespace blockfuze::app::record
