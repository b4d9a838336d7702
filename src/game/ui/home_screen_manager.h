#pragma once
// The home screen between levels: the coin balance, a short road of level
// numbers around the current level, a progress bar that fills, then the Play
// button popping in. Shown at start once the first level's tutorial is behind
// the player, and after every won level; Play builds the current level.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace zu::tarn::game {
class GameModel;
}
class GridManager;

class HomeScreenManager : public engine::Component {
 public:
  // Scene settings.
  engine::Handle<GridManager> _gridManager;
  engine::Handle<engine::GameObject> HomeScreenPanel;
  engine::Handle<engine::Image> FillStickImage;
  engine::Handle<engine::Button> PlayButton;
  // Slot i shows level + i - 1: slot 0 the previous level, slot 1 the current.
  std::vector<engine::Handle<engine::Text>> LevelTexts;
  engine::Handle<engine::Text> LevelText;
  engine::Handle<engine::Text> TotalCoinText;
  engine::Handle<engine::GameObject> FirstLevelObject;  // slot 0's object, hidden on level 1
  // Off for a level played straight from the level studio: the scene opens on
  // its board, not on the home screen.
  bool _openAtStart = true;

  void Inject(std::shared_ptr<zu::tarn::game::GameModel> gameModel);

  void OpenHomeScreen();
  // The home screen over a level left from its settings: the road as it
  // stands, and Play builds the level again (level 1 too).
  void OpenFromLevel();
  void UpdateLevelTexts(int level);
  void GetTotalCoinText();
  void FillStick();
  void CloseHomeScreen();
  void ResetFillStick();
  void ScaleButton(float scale);
  void ResetHomeScreen();

  static constexpr float kFillSeconds = 1;
  static constexpr float kScaleSeconds = 0.5f;

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Play();

  std::shared_ptr<zu::tarn::game::GameModel> _gameModel;
  // A reset while the bar still fills stops the fill, so its end cannot pop
  // Play in on a closed screen or leave the bar full for the next opening.
  engine::TweenHandle _fillTween;
  // The board behind the home screen was played on: Play builds it anew.
  bool _rebuildOnPlay = false;
};
