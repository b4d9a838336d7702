#include "game/ui/coin_flights.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/interface_parts.h"
#include "game/ui/ui_manager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace interface_parts;

constexpr float kFlightSeconds = 0.5f;
constexpr float kStagger = 0.07f;     // between coins that leave together, so they land one by one
constexpr int kMostCoinsPerSpot = 5;  // more are carried by these, several each
constexpr float kCoinSize = 72;
constexpr float kPopSeconds = 0.18f;
// The "+N": under the counter's coin at first, rising this far.
constexpr float kGainRise = 60;
constexpr Vec2 kGainSize{200, 60};

// Screen pixels to this element's units (it stretches over the screen under
// an expanding canvas, so one factor serves both axes).
float UnitsPerPixel(const engine::Input& input) {
  const float s = engine::ReferenceScale(input.screenSize());
  return s > 0 ? 1 / s : 1;
}

}  // namespace

void CoinFlights::Launch(Vec2 from, int coins, float delaySeconds) {
  if (coins <= 0) return;
  const float k = UnitsPerPixel(*services().input);
  const engine::UIRect* rect = gameObject().GetComponent<engine::UIRect>();
  const engine::Rect mine = rect ? rect->ScreenRect() : engine::Rect{};
  const Vec2 start{(from.x - mine.x) * k, (from.y - mine.y) * k};
  const int flights = std::min(coins, kMostCoinsPerSpot);
  // Coins sent in one frame (a whole clear) leave one after another.
  const std::int64_t frame = services().time->frameCount;
  if (frame != _launchFrame) _launchedThisFrame = 0;
  _launchFrame = frame;
  engine::Random& random = *services().effectsRandom;
  for (int i = 0; i < flights; ++i) {
    Flight f;
    f.value = coins / flights + (i < coins % flights ? 1 : 0);
    f.from = start;
    // Each coin swings out to one side before it heads for the counter.
    f.bend = {random.Range(-260.f, 260.f), random.Range(-160.f, 60.f)};
    f.delay = delaySeconds + kStagger * static_cast<float>(_launchedThisFrame++);
    GameObject& coin = Element(gameObject(), "Coin", {.anchor = {0, 0}, .size = {kCoinSize, kCoinSize}});
    AddImage(coin, engine::Sprite::Of(engine::SpriteShape::Circle), kCoinColor);
    AddImage(Element(coin, "Shine", {.position = {-8, -8}, .size = {kCoinSize * 0.4f, kCoinSize * 0.4f}}),
             engine::Sprite::Of(engine::SpriteShape::Circle), Color{1, 1, 1, 0.55f});
    coin.SetActive(false);  // until it leaves
    f.coin = &coin;
    _flights.push_back(f);
    _pending += f.value;
  }
  if (UIManager* counter = _counter.get()) counter->UpdateTotalMoneyText();
}

void CoinFlights::Update() {
  // Real time: the counter catches up with the balance even while paused.
  const float dt = services().time->unscaledDeltaTime;
  const engine::UIRect* target = _target.get();
  const engine::UIRect* rect = gameObject().GetComponent<engine::UIRect>();
  if (target && rect) {
    const float k = UnitsPerPixel(*services().input);
    const engine::Rect t = target->ScreenRect(), mine = rect->ScreenRect();
    const Vec2 end{(t.x + t.w / 2 - mine.x) * k, (t.y + t.h / 2 - mine.y) * k};
    for (Flight& f : _flights) {
      f.age += dt;
      GameObject* coin = f.coin.get();
      const float u = std::clamp((f.age - f.delay) / kFlightSeconds, 0.f, 1.f);
      if (!coin || f.age < f.delay) continue;
      coin->SetActive(true);
      // Eased in, so it leaves gently and lands fast, along a curve through
      // the bend.
      const float e = u * u;
      const Vec2 mid = (f.from + end) * 0.5f + f.bend;
      const Vec2 p = f.from * ((1 - e) * (1 - e)) + mid * (2 * (1 - e) * e) + end * (e * e);
      if (auto* r = coin->GetComponent<engine::UIRect>()) r->anchoredPosition = p;
      const float size = 1 - 0.35f * e;
      coin->SetLocalScale({size, size, 1});
    }
  }
  _gainAge += dt;
  _sinceLanding += dt;
  bool landed = false;
  int landedCoins = 0;
  for (Flight& f : _flights)
    if (f.age >= f.delay + kFlightSeconds || !target) {
      landedCoins += f.value;
      Land(f);
      landed = true;
    }
  if (landedCoins > 0) ShowGain(landedCoins);
  PlaceGain(UnitsPerPixel(*services().input));
  std::erase_if(_flights, [](const Flight& f) { return f.value == 0; });
  if (landed) {
    _pop = 1;
    if (UIManager* counter = _counter.get()) counter->UpdateTotalMoneyText();
  }
  _pop = std::max(0.f, _pop - dt / kPopSeconds);
  if (engine::UIRect* t = _target.get()) {
    const float s = 1 + 0.3f * _pop;
    t->gameObject().SetLocalScale({s, s, 1});
  }
}

void CoinFlights::Land(Flight& f) {
  _pending -= f.value;
  f.value = 0;
  if (GameObject* coin = f.coin.get()) coin->world().Destroy(coin);
}

void CoinFlights::LandAll() {
  if (_flights.empty()) return;
  for (Flight& f : _flights) Land(f);
  _flights.clear();
  if (UIManager* counter = _counter.get()) counter->UpdateTotalMoneyText();
}

float CoinFlights::GainAlpha() const {
  if (ShownGain() == 0) return 0;
  // Fully there for the first half, then fading out.
  return std::clamp(2 * (1 - _gainAge / kGainSeconds), 0.f, 1.f);
}

void CoinFlights::ShowGain(int landed) {
  _gain = _sinceLanding < kGatherSeconds && _gainAge < kGainSeconds ? _gain + landed : landed;
  _gainAge = 0;
  _sinceLanding = 0;
  if (!_gainObject) {
    GameObject& o = Element(gameObject(), "CoinGain", {.anchor = {0, 0}, .pivot = {0, 0}, .size = kGainSize});
    AddText(o, "", 44, kCoinColor, true).alignment = engine::TextAlign::Left;
    _gainObject = &o;
  }
  // Written into a buffer: GCC 12 warns falsely (-Wrestrict) on "+" and a
  // string joined at -O3.
  if (auto* text = _gainObject->GetComponent<engine::Text>()) {
    char words[16] = {'+'};
    const auto written = std::to_chars(words + 1, words + sizeof words, _gain);
    text->text.assign(words, written.ptr);
  }
}

void CoinFlights::PlaceGain(float k) {
  GameObject* o = _gainObject.get();
  if (!o) return;
  const int shown = ShownGain();
  o->SetActive(shown > 0);
  const engine::UIRect* target = _target.get();
  const engine::UIRect* rect = gameObject().GetComponent<engine::UIRect>();
  auto* mine = o->GetComponent<engine::UIRect>();
  auto* text = o->GetComponent<engine::Text>();
  if (!shown || !target || !rect || !mine || !text) return;
  // From just under the counter's coin, up over it.
  const engine::Rect t = target->ScreenRect(), area = rect->ScreenRect();
  const float rise = kGainRise * std::min(1.f, _gainAge / kGainSeconds);
  mine->anchoredPosition = {(t.x - area.x) * k, (t.y + t.h - area.y) * k - rise};
  text->color.a = GainAlpha();
}
