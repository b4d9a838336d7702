#pragma once
// The privacy-options button: brings the consent choice up again, and hides
// itself once the consent service says no privacy-options entry point is
// needed. Not pressable while its form is up.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Button;
}

namespace zu::tarn::plugins::googleads {

class TarnPrivacyBtn : public engine::Component {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnClick();
  engine::Routine ShowForm();

  engine::Handle<engine::Button> _btn;
};

}  // namespace zu::tarn::plugins::googleads
