/*
 * Builds and drives a modal card that asks the player for one of two choices. Show builds the
 * objects if they are missing, stores the caller's callback, sets the texts for the kind of form
 * and activates the panel. A button press goes through Choose, which hands the answer to that
 * callback but leaves the card on screen, so the owner must call Hide to take it down.
 */
#include "engine/services/consent_form_view.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/services/sdk_widgets.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"

namespace engine {
namespace {
using sdk_widgets::Place;
Place ChoiceButton(int fromBottom) {
  // Anchored at the card's edge at y 1 and offset back into it: 0 gives -60 and 1 gives -230, so
  // two buttons 140 tall keep a gap of 30.
  return {.anchorMin = {0.5f, 1},
          .anchorMax = {0.5f, 1},
          .pivot = {0.5f, 1},
          .position = {0, -60.f - 170.f * static_cast<float>(fromBottom)},
          .size = {640, 140}};
}
}  // namespace

void ConsentFormView::Build() {
  // Tested apart from the panel, so a rebuild after the panel is lost reuses a canvas that still
  // stands.
  if (!canvas_) canvas_ = &sdk_widgets::OverlayCanvas(world_, "ConsentCanvas", kSortOrder);
  Panel& panel = Panel::Create(*canvas_, "ConsentForm", sdk_widgets::kDim);
  GameObject& card = sdk_widgets::Box(panel.gameObject(), "Card", {.size = {900, 900}});
  Image& ground = card.AddComponent<Image>();
  ground.sprite = Sprite::Of(SpriteShape::RoundedRect);
  ground.sprite.radius = 0.06f;
  ground.color = sdk_widgets::kCard;
  ground.blocksTouches = true;
  GameObject& title = sdk_widgets::Box(
      card, "Title",
      {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 60}, .size = {800, 110}});
  title_ = &sdk_widgets::Caption(title, "Label", "", 72, sdk_widgets::kInk, true);
  GameObject& message = sdk_widgets::Box(
      card, "Message",
      {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 190}, .size = {800, 300}});
  message_ = &sdk_widgets::Caption(message, "Label", "", 44, sdk_widgets::kInk);
  sdk_widgets::TextButton(card, "ConsentAccept", "Accept", ChoiceButton(1), sdk_widgets::kAccent).onClick.Add([this] {
    Choose(true);
  });
  sdk_widgets::TextButton(card, "ConsentReject", "Reject", ChoiceButton(0), Color::Hex(0x5f6368)).onClick.Add([this] {
    Choose(false);
  });
  panel_ = &panel.gameObject();
}

void ConsentFormView::Show(ConsentFormKind kind, Callback<void(bool accepted)> onChoice) {
  if (!panel_) Build();
  // Replaces a callback still waiting from an earlier Show, which is then dropped without being
  // called.
  onChoice_ = std::move(onChoice);
  const bool consent = kind == ConsentFormKind::Consent;
  title_->text = consent ? "Your privacy (test)" : "Privacy options (test)";
  message_->text = consent ? "This game shows ads. May they be personalised with your data?"
                           : "Change your choice on personalised ads.";
  panel_->SetActive(true);
}

void ConsentFormView::Hide() {
  // A form hidden before a press reports no choice.
  onChoice_ = nullptr;
  if (panel_) panel_->SetActive(false);
}

void ConsentFormView::Choose(bool accepted) {
  // Taken first: a second press before the form closes chooses nothing.
  Callback<void(bool)> onChoice = std::move(onChoice_);
  // Cleared explicitly, so the guard against a second press does not depend on what the move
  // leaves behind.
  onChoice_ = nullptr;
  if (onChoice) onChoice(accepted);
}

}  // namespace engine
