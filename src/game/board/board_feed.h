#pragma once
// What the feeder brings: the entry column and the template of the next
// piece, and its colours. Every draw comes from the generator it is given, in
// the order the game has always drawn, so a seed replays the same pieces.
#include <vector>

#include "engine/core/random.h"
#include "game/board/board_model.h"
#include "game/board/container_template.h"

namespace board_rules {

// What the feeder remembers between pieces: the last templates it chose (at
// most kRecentTemplates) and the width classes drawn since the last reset.
struct FeedMemory {
  std::vector<int>& recentTemplates;
  std::vector<int>& recentClasses;
};
inline constexpr int kRecentTemplates = 3;

struct FeedChoice {
  int column = 0;  // the entry column drawn (before the piece is kept on the board)
  int templateId = 0;
};

// Per column of the playing area and the entry rows: the free cells above
// its highest taken one, and how many of its cells are taken.
struct ColumnFill {
  std::vector<int> freeAbove;
  std::vector<int> taken;
};
ColumnFill ColumnsOf(const BoardModel& board);

// A width class 3..5 that was not drawn since the last reset.
int NextWidthClass(FeedMemory& memory, engine::Random& random);
// The next piece: the entry column is drawn, and kept only when every column
// up to it has room on top and an item; with `tapWidth` 0 the template is of
// a width class chosen by that column, otherwise one of the width
// NextWidthClass draws.
FeedChoice ChooseFeed(const ColumnFill& columns, const WrapperContainerItem& templates, FeedMemory& memory,
                      int tapWidth, engine::Random& random);
// The template of a width class: classes 1..5 pick among the widths with
// fixed chances, others are the template index itself.
int TemplateOfClass(const WrapperContainerItem& templates, FeedMemory& memory, int widthClass, engine::Random& random);
// A template of exactly `width` (not a fuze), avoiding the recent ones.
int TemplateOfWidth(const WrapperContainerItem& templates, FeedMemory& memory, int width, engine::Random& random);
// Colours for `count` items from the level's goal colours, never three of
// one colour while another can be given.
std::vector<int> FeedColours(const std::vector<int>& goalColours, int count, engine::Random& random);
// The origin the piece enters at: kept on the board, its top row in the top
// entry row.
struct EntrySpot {
  int column = 0, row = 0;
};
EntrySpot EntryOf(const BoardModel& board, const ContainerTemplate& shape, int column);
// Every cell the shape would take with its origin there is on the board and
// free: neither marked taken nor holding an item.
bool EntryTakes(const BoardModel& board, const ContainerTemplate& shape, EntrySpot at);

}  // namespace board_rules
