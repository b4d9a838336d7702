#pragma once
// The one line that says why a press could not act ("Not enough coins"): a
// pill over every panel, shown for a moment and faded out on the frame loop's
// unscaled clock. A new line replaces the one showing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class RefusalNotice : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.8f;
  static constexpr float kFadeSeconds = 0.4f;

  engine::Handle<engine::GameObject> card;  // hidden while nothing is said
  engine::Handle<engine::Image> background;
  engine::Handle<engine::Text> line;

  void Say(const std::string& text);
  bool showing() const { return left_ > 0; }
  const std::string& text() const;

 protected:
  void Update() override;

 private:
  friend RefusalNotice& BuildRefusalNotice(engine::GameObject& parent, engine::Vec2 centre);
  void SetAlpha(float alpha);
  float left_ = 0;
  float backgroundAlpha_ = 1;
};

// The notice, built hidden under `parent` (which should be drawn over every
// panel), its pill centred on `centre` (reference pixels from the parent's
// top centre, y down).
RefusalNotice& BuildRefusalNotice(engine::GameObject& parent, engine::Vec2 centre);
