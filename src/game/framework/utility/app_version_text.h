#pragma once
// Version labels: when they start, they write the app's version into the text
// widget on their own object. The engine has one text widget, which also
// serves where a rich text label is meant.
#include "engine/core/component.h"

namespace zu::tarn::framework::utility {

class AppVersionText : public engine::Component {
 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }
};

// The same with a lower-case prefix.
class AppVersionRichText : public engine::Component {
 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace zu::tarn::framework::utility
