/*
 * Hands clips from the game's thread to one worker through a queue under a mutex; the worker
 * sleeps until a clip arrives or a stop is requested, and makes samples with the lock released.
 */
#include "engine/audio/clip_maker.h"

#include <algorithm>

namespace engine {

ClipMaker::~ClipMaker() = default;

void ClipMaker::Make(AudioClipPtr clip) {
  if (!clip || clip->samples.ready()) return;
  {
    const std::lock_guard lock(mutex_);
    if (std::find(queue_.begin(), queue_.end(), clip) != queue_.end()) return;
    queue_.push_back(std::move(clip));
  }
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
  wake_.notify_one();
}

void ClipMaker::Run(std::stop_token stop) {
  for (;;) {
    AudioClipPtr next;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;  // asked to stop
      const auto shortest = std::min_element(queue_.begin(), queue_.end(),
                                             [](const auto& a, const auto& b) { return a->frames() < b->frames(); });
      next = std::move(*shortest);
      // Off the queue while it is made, so Make may queue it again; the second turn then finds it
      // ready and does nothing.
      queue_.erase(shortest);
    }
    next->samples.MakeForPlayingUnless(stop);
  }
}

}  // namespace engine
