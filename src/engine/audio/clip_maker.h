#pragma once
// Makes the samples of clips apart from the game's frames, shortest first, so
// that the short effects are soon ready and a long clip (the music) never
// holds up the game. With threads it is a thread of its own, and destroying
// the maker stops it at once: a clip it was making is left unmade, for
// whoever reads it next. A build without threads (the browser's) makes one
// clip at a time between frames instead (engine/web/clip_maker_between_frames.cpp);
// a maker destroyed there makes nothing more.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

#ifndef BLOCKFUZE_SINGLE_THREAD
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#endif

namespace engine {

class ClipMaker {
 public:
  ClipMaker() = default;
  ~ClipMaker();
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // Queues the clip unless it is made or queued already. The making starts
  // with the first clip. Always on the same thread (the game's).
  void Make(AudioClipPtr clip);

#ifdef BLOCKFUZE_SINGLE_THREAD
  struct Queue;  // shared with the call due between frames, which may outlive the maker

 private:
  std::shared_ptr<Queue> queue_;
#else
 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<AudioClipPtr> queue_;  // guarded by mutex_
  std::jthread thread_;              // last: it stops and joins before the rest goes
#endif
};

}  // namespace engine
