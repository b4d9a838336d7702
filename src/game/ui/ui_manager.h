#pragma once
// The in-level display: goals, moves, level number, coins and the outcome
// panels, as the board model decided them.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/ui/panel_captions.h"

namespace engine {
class Text;
class Image;
class TouchInput;
}  // namespace engine
namespace zu::tarn::game {
class GameModel;
}
class HapticManager;
class SoundManager;
class HomeScreenManager;
class CoinFlights;
class SuccessReward;

class UIManager : public engine::Component {
 public:
  UIManager();

  // Scene settings.
  engine::Handle<SoundManager> _soundManager;
  engine::Handle<HomeScreenManager> _homeScreenManager;  // opened over the won board by the next-level button
  engine::Handle<engine::Text> MoveCounterText;
  std::vector<engine::Handle<engine::Text>> GoalTexts;
  std::vector<engine::Handle<engine::Image>> GoalImages;
  engine::Handle<engine::Text> LevelText;
  engine::Handle<engine::Text> TotalCoinText;
  engine::Handle<engine::GameObject> _boardFullFailPanel;
  engine::Handle<engine::GameObject> _moveCountFailPanel;
  engine::Handle<engine::GameObject> _successPanel;
  engine::Handle<engine::TouchInput> _touchInput;
  engine::Handle<engine::GameObject> ThunderPanel;
  engine::Handle<engine::GameObject> ThunderPanelBg;
  std::vector<engine::Handle<engine::GameObject>> _checkGoalsImageList;
  PanelCaptions _captions;                       // the fail panels' words and the price tags
  engine::Handle<CoinFlights> _coinFlights;      // coins on their way to the counter
  engine::Handle<SuccessReward> _successReward;  // the success panel's coins and confetti

  void Inject(std::shared_ptr<zu::tarn::game::GameModel> gameModel);
  void Inject(std::shared_ptr<HapticManager> hapticManager);

  engine::GameObject* BoardFullFailPanel() const { return _boardFullFailPanel.get(); }
  // Opens the board-full loss panel; `locked` says that no piece could move
  // rather than that the top row filled.
  void OpenBoardFullPanel(bool locked);
  using Prices = OfferPrices;
  int MoveCounter() const { return _moveCounter; }
  void SetMoveCounter(int value);

  void UpdateLevelText(int level);
  void SetGoals(const std::vector<int>& goalCounters);
  void SetMoveCount(int moveCount);
  void ClearSoundList();
  void CloseCheckGoalImages();
  void CloseAllPanels();
  void UpdateGoalText(int goalIndex, int goalCount);
  void UpdateMoveCounterText(int moveCounter);
  void UpdateTotalMoneyText();
  int GetTotalGoal() const;
  int GetGoalsWithIndex(int index) const;
  void OpenThunderPanel();
  void CloseThunderPanel();
  void NextLevel();  // the success panel's next-level button

  // What the board model decided, shown: a goal's count (its tick and sound
  // once met), the balance, and the outcomes; the moves left are
  // SetMoveCounter's.
  void ShowGoal(int colour, int left);
  void ShowBalance(int balance);
  void ShowWin();
  void ShowMovesOut();

  const std::vector<int>& goalCounters() const { return _goalCounters; }
  // The coins credited since the level started.
  int levelCoins() const { return _levelCoins; }

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<int> _goalCounters;
  int _moveCounter = 0;
  int _levelCoins = 0;
  std::vector<bool> _checkSoundList;
  std::shared_ptr<zu::tarn::game::GameModel> _gameModel;
  std::shared_ptr<HapticManager> _hapticManager;
};
