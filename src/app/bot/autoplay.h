#pragma once
// The script's `autoplay SECONDS`: the level bot plays the running game
// through its scene, with the script's finger, for at least that much game
// time, and then on until a player could move (the level on and settled,
// nothing over it; at most a minute more), so that the script's next command
// finds a level to act on. Each move is the bot's greedy choice on the board
// as it stands (greedy_choice.h), but in the first level's tutorial the
// move the tutorial points at (the lit piece to its column, the fuze
// tapped), as a player follows its hand; a won level goes on through the
// next-level button and Play, a lost one is restarted from its panel, a
// locked board gets the hammer when it can be used (else a restart), and
// whatever covers the game is dealt with as a player would: the consent form
// accepted, a full-screen ad closed once it can be, a booster's first-use
// tutorial answered by using that booster, the settings panel closed, and
// the lightning's colour choice made (a colour on the board). Long plays
// through the real game: what a player hears, for a capture of the sound.
#include <string>

#include "engine/runtime/runtime.h"

namespace blockfuze::app::script {
class ScriptRunner;
}

namespace blockfuze::app::bot {

// False, with the reason, when there is no game scene to play.
bool Autoplay(engine::Runtime& runtime, script::ScriptRunner& runner, double seconds, std::string& error);

}  // namespace blockfuze::app::bot
