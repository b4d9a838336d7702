#pragma once
// Makes the samples of clips on a thread of its own, shortest first, so that
// the short effects are soon ready and a long clip (the music) never holds up
// the game. Destroying it stops the thread at once: a clip it was making is
// left unmade, for whoever reads it next.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class ClipMaker {
 public:
  ClipMaker() = default;
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // Queues the clip unless it is made or queued already. The thread starts
  // with the first clip. Always on the same thread (the game's).
  void Make(AudioClipPtr clip);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<AudioClipPtr> queue_;  // guarded by mutex_
  std::jthread thread_;              // last: it stops and joins before the rest goes
};

}  // namespace engine
