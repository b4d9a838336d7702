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

// The same device, opened on a thread of its own: finding a sound server or
// a card can take a tenth of a second, which the window need not wait for.
// The output is there at once; what is started on it plays once the device
// is open. Without a device the player is told in one line (whether or not
// the logger is on) and the game runs silent. Call only after SDL's video
// subsystem has started (subsystems start one at a time); destroying the
// output waits for the opening to end.
std::unique_ptr<AudioOutput> OpenAudioOutputInBackground();

}  // namespace engine::sdl
