#pragma once
// What the runtime lends the objects of its world: the clocks, input, audio,
// preferences and the platform services. A component reaches them through
// its world (Component::services()), so a test can hand a world only the
// services it needs. Declarations only: the core stands below every service.
#include <cstdint>

namespace engine {

struct Time;
class Input;
class Tweens;
class Routines;
class Preferences;
class Random;
class Resources;
class Analytics;
class Haptics;
class SocialSdk;
class AdsSdk;
class ConsentSdk;
class Audio;
class SceneManager;
class World;
struct RuntimeOptions;

struct Services {
  Time* time = nullptr;
  Input* input = nullptr;
  Tweens* tweens = nullptr;
  Routines* routines = nullptr;
  Preferences* prefs = nullptr;
  // The game's decisions: the feeder, the fuzes a clear makes, the shuffle.
  Random* random = nullptr;
  // What only shows: particle bursts, camera shakes, confetti, coin paths.
  Random* effectsRandom = nullptr;
  Resources* resources = nullptr;
  Analytics* analytics = nullptr;
  Haptics* haptics = nullptr;
  SocialSdk* social = nullptr;
  AdsSdk* ads = nullptr;
  ConsentSdk* consent = nullptr;
  Audio* audio = nullptr;
  SceneManager* scenes = nullptr;
  const RuntimeOptions* options = nullptr;
  // Unique within the process: tells one runtime's world from an earlier one
  // that happened to live at the same address. 0: no runtime.
  std::uint64_t serial = 0;
};

}  // namespace engine
