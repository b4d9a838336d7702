#include "game/turn/turn_playback.h"

#include <memory>

#include "engine/tween/tween.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;

// A delayed call comes due on the first frame its elapsed time reaches its
// length; half a frame short of `frames` lands on that frame whatever the
// rounding of the summed frame times.
float SecondsFor(std::int64_t frames) { return (static_cast<float>(frames) - 0.5f) * kFrameSeconds; }

// A blast's front reaching an item that is no fuze: it goes on game time. A
// fuze it reaches fires at once (its firing follows in the log), on the
// turn's own time like the rest.
bool TakenOnGameTime(const board_rules::TurnLog& log, std::size_t i) {
  const board_rules::TurnEvent& e = log[i];
  if (e.kind != board_rules::TurnEventKind::BlastReached) return false;
  return i + 1 >= log.size() || log[i + 1].kind != board_rules::TurnEventKind::FuzeFired || log[i + 1].item != e.item;
}

}  // namespace

void PlayBack(const board_rules::TurnLog& log, const engine::Object& owner, PlayFrame play) {
  const auto events = std::make_shared<const board_rules::TurnLog>(log);
  const auto player = std::make_shared<const PlayFrame>(std::move(play));
  std::size_t begin = 0;
  while (begin < events->size()) {
    const std::int64_t frame = (*events)[begin].frame;
    // A frame's events in runs: an item a blast takes on its own, or the rest.
    const bool gameTime = TakenOnGameTime(*events, begin);
    std::size_t end = begin + 1;
    if (!gameTime)
      while (end < events->size() && (*events)[end].frame == frame && !TakenOnGameTime(*events, end)) ++end;
    if (frame <= 0) {
      (*player)(std::span(*events).subspan(begin, end - begin));
    } else {
      engine::tween::DelayedCall(
          SecondsFor(frame),
          [events, player, begin, end] { (*player)(std::span(*events).subspan(begin, end - begin)); }, &owner)
          .SetUpdate(!gameTime);
    }
    begin = end;
  }
}
