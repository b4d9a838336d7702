#pragma once
// The game's sounds, made in code so that it ships no sound files: "match",
// "fuze", "success", "fail", "finger_down", "finger_up", "snap", "level_end",
// "stuck", "check_goal", "refuse", "button_click", "hammer", "panel_open" and
// the looping "music" (65 s before it repeats).
#include <span>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clip of that name, the same one every call, or nullptr for a name it
// does not know. Its length is known at once; its samples are made when first
// read (or by ClipSamples::MakeUnless), so asking costs nothing.
AudioClipPtr SynthesizeClip(std::string_view name);

// Every name SynthesizeClip knows.
std::span<const std::string_view> SynthesizedClipNames();

}  // namespace engine
