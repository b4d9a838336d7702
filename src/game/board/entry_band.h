#pragma once
// The two entry rows on top of the board, drawn as a band of their own: new
// pieces come in there, and a piece left in the top one loses the level.
// While warning (an item stood in the lower entry row when the last turn
// ended) the band pulses. Presentation only: it takes no random draws and
// holds nothing up.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class EntryBand : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> _glow;                 // the band's fill
  std::vector<engine::Handle<engine::SpriteRenderer>> _dashes;  // the line under the band

  void SetWarning(bool warning);
  bool IsWarning() const { return _warning; }

 protected:
  void Start() override { Show(); }
  void Update() override;

 private:
  void Show();

  bool _warning = false;
  double _pulseSeconds = 0;  // real time since the warning began
};
