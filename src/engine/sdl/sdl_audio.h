#pragma once
// Sound out through SDL's default playback device.
#include <memory>

#include "engine/audio/audio_output.h"

namespace engine::sdl {

// Opens the device for float stereo at the mixer's rate, paused until an Audio
// service starts it (Audio::SetOutput). Without a usable device (no driver,
// SDL_AUDIODRIVER naming one that is not there) it logs one warning and
// returns nullptr: the game then runs silent. Destroy the output before
// SDL_Quit.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace engine::sdl
