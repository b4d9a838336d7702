/*
 * Finds one device that can vibrate and plays timed rumbles on it. The first call to Available,
 * made directly or through Play, searches haptic devices and then game controllers, and keeps the
 * find in device_; later calls only test that pointer. The device object owns both the SDL handle
 * and the subsystem started for it, so dropping it releases both.
 */
#include "engine/sdl/sdl_rumble.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/sdl/subsystems.h"

namespace engine::sdl {

// One open device and the subsystem started for it.
struct Rumble::Device {
  SDL_Haptic* haptic = nullptr;
  SDL_GameController* controller = nullptr;
  Uint32 subsystem = 0;

  // The handle is closed before its subsystem is stopped, because SDL handles must not outlive the
  // subsystem they came from.
  ~Device() {
    if (haptic) SDL_HapticClose(haptic);
    if (controller) SDL_GameControllerClose(controller);
    if (subsystem) StopSubsystems(subsystem);
  }
};

namespace {

constexpr float kHapticStrength = 0.6f;
constexpr Uint16 kControllerStrength = 0x9000;

// The device at `index` opened, when it can rumble; nullptr otherwise.
SDL_Haptic* OpenRumbleHaptic(int index) {
  SDL_Haptic* haptic = SDL_HapticOpen(index);
  // A device that opens but cannot play a simple rumble is closed again here, and the null result
  // sends the search on to the next index.
  if (haptic && (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0)) {
    SDL_HapticClose(haptic);
    return nullptr;
  }
  return haptic;
}

SDL_GameController* OpenRumbleController(int index) {
  if (SDL_IsGameController(index) != SDL_TRUE) return nullptr;
  SDL_GameController* controller = SDL_GameControllerOpen(index);
  if (controller && SDL_GameControllerHasRumble(controller) != SDL_TRUE) {
    SDL_GameControllerClose(controller);
    return nullptr;
  }
  return controller;
}

}  // namespace

Rumble::Rumble() = default;
Rumble::~Rumble() = default;

bool Rumble::Available() {
  if (probed_) return device_ != nullptr;
  probed_ = true;
  auto device = std::make_unique<Device>();
  if (StartSubsystems(SDL_INIT_HAPTIC)) {
    device->subsystem = SDL_INIT_HAPTIC;
    for (int i = 0; i < SDL_NumHaptics() && !device->haptic; ++i) device->haptic = OpenRumbleHaptic(i);
    if (device->haptic) {
      device_ = std::move(device);
      return true;
    }
    StopSubsystems(SDL_INIT_HAPTIC);
    // Zeroed so that the destructor does not stop the haptic subsystem a second time; SDL counts
    // starts against stops.
    device->subsystem = 0;
  }
  if (StartSubsystems(SDL_INIT_GAMECONTROLLER)) {
    device->subsystem = SDL_INIT_GAMECONTROLLER;
    for (int i = 0; i < SDL_NumJoysticks() && !device->controller; ++i) device->controller = OpenRumbleController(i);
    if (device->controller) {
      device_ = std::move(device);
      return true;
    }
  }
  return false;  // `device` stops what it started
}

void Rumble::Play(int milliseconds) {
  // Available comes first, so even a call with 0 milliseconds runs the search. Past this line
  // device_ is set and exactly one of its two handles is non-null.
  if (!Available() || milliseconds <= 0) return;
  const auto ms = static_cast<Uint32>(milliseconds);
  const bool played = device_->haptic ? SDL_HapticRumblePlay(device_->haptic, kHapticStrength, ms) == 0
                                      : SDL_GameControllerRumble(device_->controller, kControllerStrength,
                                                                 kControllerStrength, ms) == 0;
  if (played || failureReported_) return;
  // Once: a device pulled out would otherwise fail at every preset.
  failureReported_ = true;
  Log::Warning(std::string("vibration failed: ") + SDL_GetError());
}

}  // namespace engine::sdl
