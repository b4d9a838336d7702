#pragma once
// The level studio in the page: the studio's page is the game's program with
// the studio linked in (BLOCKFUZE_PAGE_STUDIO), which the page loads instead
// of the game's with "?studio" in its address, so a player's download carries
// none of the studio.
#include "app/script/script_studio.h"
#include "engine/runtime/runtime.h"

namespace blockfuze::app::web {

#ifdef BLOCKFUZE_PAGE_STUDIO
inline constexpr bool kPageHasStudio = true;
#else
inline constexpr bool kPageHasStudio = false;
#endif

// Makes the studio on `runtime`, its scenes over the game's, and opens it:
// Save downloads the level file, Open takes one through the page's chooser.
script::ScriptStudio* StartPageStudio(engine::Runtime& runtime);

}  // namespace blockfuze::app::web
