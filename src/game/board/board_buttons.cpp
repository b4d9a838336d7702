/*
 * Connects the buttons the board refers to with what a click does. Each handler is given the board
 * when it runs and calls either one of its methods or its UI manager, which is looked up at the
 * click and skipped when there is none.
 */
#include "game/board/board_buttons.h"

#include "engine/ui/button.h"
#include "game/board/grid_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/ui_manager.h"

void BindBoardButtons(GridManager& board) {
  BindClick(board._restartButton_BoardFull, &board, [](GridManager& g) { g.RestartLevel(); });
  BindClick(board._restartButton_MoveCount, &board, [](GridManager& g) { g.RestartLevel(); });
  BindClick(board._nextLevelButton, &board, [](GridManager& g) {
    if (UIManager* ui = g._uiManager.get()) ui->NextLevel();
  });
  // The boosters, the lightning's colour choice and the play-on offers.
  BindClick(board._hammerBoosterButton, &board, [](GridManager& g) { g.HammerBooster(); });
  BindClick(board._shuffleButton, &board, [](GridManager& g) { g.ShuffleBooster(); });
  BindClick(board._explodeBoosterButton, &board, [](GridManager& g) { g.ExplodeBooster(); });
  // A button's place in the list is the number it passes on, so the third one calls
  // FindExplodeItems(2) and reordering the list changes the choices. The index is captured by
  // value because the handler runs after the loop has ended.
  for (std::size_t i = 0; i < board._thunderSelectionButtons.size(); ++i)
    BindClick(board._thunderSelectionButtons[i], &board,
              [i](GridManager& g) { g.FindExplodeItems(static_cast<int>(i)); });
  BindClick(board._closeThunderBoosterPanel, &board, [](GridManager& g) {
    if (UIManager* ui = g._uiManager.get()) ui->CloseThunderPanel();
  });
  BindClick(board._extraMoveCountButton, &board, [](GridManager& g) { g.SetExtraMoveCount(); });
  BindClick(board._explodeLastRows, &board, [](GridManager& g) { g.ExplodeRows(); });
}
