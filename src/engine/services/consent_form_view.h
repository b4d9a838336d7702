#pragma once
// What the simulated consent SDK looks like: a modal card over a dimmed
// screen (no touch reaches the game) with two choices, "ConsentAccept" and
// "ConsentReject". The consent form and the privacy-options form share the
// card; either choice closes it. Built on first use on a persistent canvas.

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Text;
class World;

enum class ConsentFormKind { Consent, PrivacyOptions };

class ConsentFormView {
 public:
  static constexpr int kSortOrder = 30002;  // above the ads

  explicit ConsentFormView(World& world) : world_(world) {}

  // `onChoice` gets true for accept; it is called at most once per showing.
  void Show(ConsentFormKind kind, Callback<void(bool accepted)> onChoice);
  void Hide();

 private:
  void Build();
  void Choose(bool accepted);

  World& world_;
  Handle<GameObject> canvas_;
  Handle<GameObject> panel_;
  Handle<Text> title_;
  Handle<Text> message_;
  Callback<void(bool)> onChoice_;
};

}  // namespace engine
