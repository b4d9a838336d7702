#pragma once
// A press that cannot act now, answered without touching the game: the soft
// refusal sound through the scene's sound manager (so the sound switch mutes
// it) and, when there is one, the reason on the scene's notice line.
#include <string>

namespace engine {
class World;
}

void AnswerRefusal(engine::World& world, const std::string& reason);
