// The clip maker of a build without threads: each clip handed to it is made
// in a call of its own between frames (the browser's event loop), the
// shortest first, one per call, so that no frame waits for the music.
#include <emscripten.h>

#include <algorithm>

#include "engine/audio/clip_maker.h"

namespace engine {

struct ClipMaker::Queue {
  std::vector<AudioClipPtr> clips;
  bool scheduled = false;
  bool closed = false;  // the maker is gone: make nothing more
};

namespace {

// Holds the queue alive until the call is made, even after the maker went.
void MakeNext(void* arg) {
  auto* held = static_cast<std::shared_ptr<ClipMaker::Queue>*>(arg);
  std::shared_ptr<ClipMaker::Queue> queue = std::move(*held);
  delete held;
  queue->scheduled = false;
  if (queue->closed || queue->clips.empty()) return;
  const auto shortest = std::min_element(queue->clips.begin(), queue->clips.end(),
                                         [](const auto& a, const auto& b) { return a->frames() < b->frames(); });
  const AudioClipPtr next = std::move(*shortest);
  queue->clips.erase(shortest);
  next->samples.MakeForPlayingUnless(StopToken{});
  if (!queue->clips.empty()) {
    queue->scheduled = true;
    emscripten_async_call(MakeNext, new std::shared_ptr<ClipMaker::Queue>(queue), 0);
  }
}

}  // namespace

ClipMaker::~ClipMaker() {
  if (queue_) queue_->closed = true;
}

void ClipMaker::Make(AudioClipPtr clip) {
  if (!clip || clip->samples.ready()) return;
  if (!queue_) queue_ = std::make_shared<Queue>();
  if (std::find(queue_->clips.begin(), queue_->clips.end(), clip) != queue_->clips.end()) return;
  queue_->clips.push_back(std::move(clip));
  if (queue_->scheduled) return;
  queue_->scheduled = true;
  emscripten_async_call(MakeNext, new std::shared_ptr<Queue>(queue_), 0);
}

}  // namespace engine
