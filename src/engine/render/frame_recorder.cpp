/*
 * Replays the recorded calls on the target by testing which variant alternative each one holds and
 * forwarding its stored arguments.
 */
#include "engine/render/frame_recorder.h"

namespace engine {

// Leaves the list untouched, so a second call repeats the same frame until Restart empties it.
void FrameRecorder::PlayBack() const {
  Painter& p = *target_;
  for (const Call& call : calls_) {
    if (const auto* c = std::get_if<ClearCall>(&call))
      p.Clear(c->color);
    else if (const auto* s = std::get_if<SpriteCall>(&call))
      p.DrawSprite(s->sprite, s->rect, s->rotationDegrees, s->tint);
    else if (const auto* f = std::get_if<FilledSpriteCall>(&call))
      p.DrawSpriteFilled(f->sprite, f->rect, f->fill, f->tint);
    else if (const auto* r = std::get_if<RectCall>(&call))
      p.FillRect(r->rect, r->color);
    else if (const auto* t = std::get_if<TextCall>(&call))
      p.DrawText(t->utf8, t->rect, t->style);
  }
}

}  // namespace engine
