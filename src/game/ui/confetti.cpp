/*
 * Throws pieces of confetti up from two points and lets them fall, tumble and fade. Burst creates
 * the interface elements and adds them to the shared list, which Update moves and thins out as
 * lives end. OnDisable destroys whatever is still in the air, so nothing hangs there while the
 * component is off.
 */
#include "game/ui/confetti.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/interface_parts.h"

namespace {

using engine::Vec2;
using namespace interface_parts;

constexpr float kGravity = 1500;  // reference pixels per second squared
constexpr float kDrag = 1.4f;     // of the sideways speed, per second
constexpr float kFade = 0.4f;     // seconds at the end of a piece's life

}  // namespace

void Confetti::Burst() {
  const engine::UIRect* rect = gameObject().GetComponent<engine::UIRect>();
  const float width = rect ? rect->sizeDelta.x : 0.f;
  engine::Random& random = *services().effectsRandom;
  for (int i = 0; i < _count; ++i) {
    Piece p;
    // From two points near the top corners, thrown up and inwards.
    const bool left = i % 2 == 0;
    const float side = left ? -1.f : 1.f;
    // Even pieces start at 0.18 of the width and odd ones at 0.82: on a width of 1000, at x 180
    // and 820.
    p.position = {width * 0.5f + side * width * 0.32f, 0};
    p.velocity = {-side * random.Range(-150.f, 750.f), -random.Range(700.f, 1500.f)};
    p.life = random.Range(1.4f, 2.2f);
    p.spin = random.Range(4.f, 11.f);
    p.phase = random.Range(0.f, 6.28f);
    const Vec2 size{random.Range(26.f, 40.f), random.Range(36.f, 56.f)};
    engine::GameObject& piece = Element(gameObject(), "Piece", {.anchor = {0, 0}, .size = size});
    const engine::Color color =
        _colors.empty() ? Color::White()
                        : _colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(_colors.size())))];
    AddImage(piece, Rounded(0.2f), color);
    p.object = &piece;
    _pieces.push_back(p);
  }
  Update();  // placed before the first frame draws them
}

void Confetti::Update() {
  // Unscaled time, so a changed time scale does not slow or stop the shower.
  const float dt = services().time->unscaledDeltaTime;
  for (Piece& p : _pieces) {
    p.age += dt;
    p.velocity.y += kGravity * dt;
    // The cap stops a long frame from turning the sideways speed round: at 1 second the factor
    // would be 1.4.
    p.velocity.x -= p.velocity.x * std::min(1.f, kDrag * dt);
    p.position = p.position + p.velocity * dt;
    engine::GameObject* o = p.object.get();
    if (!o) continue;
    if (auto* r = o->GetComponent<engine::UIRect>()) r->anchoredPosition = p.position;
    // Tumbling: the piece turns its edge to us and back.
    const float flip = std::cos(p.phase + p.spin * p.age);
    // The floor of 0.15 keeps a thin edge in sight when the cosine passes zero.
    o->SetLocalScale({std::max(0.15f, std::abs(flip)), 1, 1});
    // Opaque until the last 0.4 seconds: with a life of 2, age 1.8 gives an alpha of 0.5.
    if (auto* image = o->GetComponent<engine::Image>())
      image->color = image->color.WithAlpha(std::clamp((p.life - p.age) / kFade, 0.f, 1.f));
  }
  // Objects go first, since erasing the entries drops the handles needed to reach them.
  for (Piece& p : _pieces)
    if (p.age >= p.life)
      if (engine::GameObject* o = p.object.get()) o->world().Destroy(o);
  std::erase_if(_pieces, [](const Piece& p) { return p.age >= p.life; });
}

void Confetti::OnDisable() {
  for (Piece& p : _pieces)
    if (engine::GameObject* o = p.object.get()) o->world().Destroy(o);
  _pieces.clear();
}
