#pragma once
// An input in a level's first frames, as a player's quick hands play it right
// after Play: a drag or a booster press at a frame chosen from the seed. While
// the board is not final the game must refuse it and leave the level as
// built, so a replay then plays on exactly as the model does.
#include <cstdint>
#include <string>

#include "engine/runtime/runtime.h"

class GridManager;
namespace blockfuze::app::script {
class ScriptRunner;
}

namespace blockfuze::app::bot {

inline constexpr int kLastEarlyFrame = 10;

struct EarlyInput {
  enum class Kind { Drag, Hammer, Shuffle, Lightning };
  int frame = 0;  // frames run after Play before the input, 0..kLastEarlyFrame
  Kind kind = Kind::Drag;
};
EarlyInput EarlyInputOf(std::uint64_t seed);
const char* NameOf(EarlyInput::Kind kind);

struct EarlyInputResult {
  bool played = false;  // false: the board was final before the chosen frame, nothing was played
  std::string fault;    // empty when every check held
};
// Just after Play has built the level (no frame run yet): runs frames up to
// the input's, checking on each that touch is on only once every container of
// the level has registered its items, then, if some container has not yet,
// plays the input and checks that it was refused (nothing paid, a booster
// answered with the refusal sound). Leaves the level to settle; whether it is
// then as built, the caller checks against the model.
EarlyInputResult PlayEarlyInput(engine::Runtime& runtime, script::ScriptRunner& runner, GridManager& board,
                                const EarlyInput& input);

}  // namespace blockfuze::app::bot
