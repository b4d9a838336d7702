#include "game/turn/turn_playback.h"

#include <memory>

#include "engine/tween/tween.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;

// A delayed call comes due on the first frame its elapsed time reaches its
// length; half a frame short of `frames` lands on that frame whatever the
// rounding of the summed frame times.
float SecondsFor(std::int64_t frames) { return (static_cast<float>(frames) - 0.5f) * kFrameSeconds; }

}  // namespace

void PlayBack(const board_rules::TurnLog& log, const engine::Object& owner, PlayFrame play) {
  const auto events = std::make_shared<const board_rules::TurnLog>(log);
  const auto player = std::make_shared<const PlayFrame>(std::move(play));
  std::size_t begin = 0;
  while (begin < events->size()) {
    std::size_t end = begin;
    const std::int64_t frame = (*events)[begin].frame;
    while (end < events->size() && (*events)[end].frame == frame) ++end;
    if (frame <= 0) {
      (*player)(std::span(*events).subspan(begin, end - begin));
    } else {
      engine::tween::DelayedCall(
          SecondsFor(frame),
          [events, player, begin, end] { (*player)(std::span(*events).subspan(begin, end - begin)); }, &owner);
    }
    begin = end;
  }
}
