#pragma once
// The coins a clear earns, flying from the cleared spot to the coin counter.
// The counter shows the balance less the coins still on their way, so it
// ticks up as they land instead of jumping; a small "+N" rises beside it and
// fades, N the coins that landed together (landings close together add up),
// since the abbreviated balance hides small gains. Presentation only: the balance
// itself is credited at once, the flights draw from the runtime's effects
// generator (never the game's) and hold no turn step up.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class UIRect;
}
class UIManager;

class CoinFlights : public engine::Component {
 public:
  engine::Handle<engine::UIRect> _target;  // the counter's coin: where they land, and what pops
  engine::Handle<UIManager> _counter;      // told as each coin lands

  // `coins` coins leave the screen point `from` (pixels) after `delaySeconds`.
  void Launch(engine::Vec2 from, int coins, float delaySeconds = 0);
  // Coins that have left (or wait to leave) and not yet landed.
  int Pending() const { return _pending; }
  // Lands every coin at once (a level left or restarted mid-flight).
  void LandAll();

  // The "+N": landings closer together than this add up; it rises and
  // fades over its seconds.
  static constexpr float kGatherSeconds = 0.3f;
  static constexpr float kGainSeconds = 0.9f;
  // The gain shown now (0: none), and how opaque it is.
  int ShownGain() const { return _gainAge < kGainSeconds ? _gain : 0; }
  float GainAlpha() const;

 protected:
  void Update() override;
  void OnDisable() override { LandAll(); }

 private:
  struct Flight {
    engine::Handle<engine::GameObject> coin;
    engine::Vec2 from, bend;  // start and a sideways pull, in this element's units
    float delay = 0, age = 0;
    int value = 1;
  };
  void Land(Flight& flight);
  void ShowGain(int landed);
  void PlaceGain(float unitsPerPixel);

  std::vector<Flight> _flights;
  int _pending = 0;
  std::int64_t _launchFrame = -1;
  int _launchedThisFrame = 0;
  float _pop = 0;                                  // the target's pop, 1 right after a landing
  engine::Handle<engine::GameObject> _gainObject;  // the "+N", made at the first landing
  int _gain = 0;
  float _gainAge = kGainSeconds;  // since the gain last grew
  float _sinceLanding = kGatherSeconds;
};
