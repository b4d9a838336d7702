#include "game/board/board_feed.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/framework/extensions/cyclic_shuffle.h"

namespace board_rules {
namespace {

constexpr int kRepicks = 21;  // further picks while the choice is a recent one

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A uniform pick that avoids the recent choices while it can.
int PickAvoiding(const std::vector<int>& candidates, const std::vector<int>& recent, engine::Random& random) {
  const int n = static_cast<int>(candidates.size());
  int choice = candidates[static_cast<std::size_t>(random.Range(0, n))];
  for (int i = 0; i < kRepicks && Contains(recent, choice); ++i)
    choice = candidates[static_cast<std::size_t>(random.Range(0, n))];
  return choice;
}

// The feedable templates of a width (no fuze templates).
std::vector<int> TemplatesOfWidth(const WrapperContainerItem& table, int width) {
  std::vector<int> candidates;
  const auto& templates = table.DraggableItemContainers;
  for (std::size_t i = 0; i < templates.size(); ++i)
    if (templates[i].Width == width && !templates[i].IsFuze) candidates.push_back(static_cast<int>(i));
  return candidates;
}

void Remember(std::vector<int>& recent, int choice) {
  recent.push_back(choice);
  if (static_cast<int>(recent.size()) > kRecentTemplates) recent.erase(recent.begin());
}

}  // namespace

int NextWidthClass(FeedMemory& memory, engine::Random& random) {
  int number = 0;
  do {
    number = random.Range(3, 6);
  } while (Contains(memory.recentClasses, number));
  memory.recentClasses.push_back(number);
  if (memory.recentClasses.size() == 3) memory.recentClasses.clear();
  return number;
}

ColumnFill ColumnsOf(const BoardModel& board) {
  ColumnFill fill;
  for (int c = 0; c < board.width(); ++c) {
    int highest = -1, taken = 0;
    for (int r = 0; r < board.height(); ++r)
      if (board.At(c, r).taken) {
        highest = r;
        ++taken;
      }
    fill.freeAbove.push_back(board.height() - 1 - highest);
    fill.taken.push_back(taken);
  }
  return fill;
}

FeedChoice ChooseFeed(const ColumnFill& columns, const WrapperContainerItem& templates, FeedMemory& memory,
                      int tapWidth, engine::Random& random) {
  // A column takes part when its top cell is free and it holds an item.
  const auto takesPart = [&columns](int c) {
    const auto i = static_cast<std::size_t>(c);
    return i < columns.freeAbove.size() && i < columns.taken.size() && columns.freeAbove[i] > 0 && columns.taken[i] > 0;
  };
  const int r = random.Range(0, static_cast<int>(columns.freeAbove.size()));
  bool all = true;
  for (int c = 0; c <= r && all; ++c) all = takesPart(c);
  FeedChoice choice;
  choice.column = all ? r : 0;
  choice.templateId = tapWidth != 0
                          ? TemplateOfWidth(templates, memory, NextWidthClass(memory, random), random)
                          : TemplateOfClass(templates, memory, r <= 2 ? r : NextWidthClass(memory, random), random);
  return choice;
}

int TemplateOfWidth(const WrapperContainerItem& templates, FeedMemory& memory, int width, engine::Random& random) {
  const std::vector<int> candidates = TemplatesOfWidth(templates, width);
  if (candidates.empty()) {
    engine::Log::Error("GetWidthContainer: no template of width " + std::to_string(width) + "; template 0 is used");
    return 0;
  }
  const int choice = PickAvoiding(candidates, memory.recentTemplates, random);
  Remember(memory.recentTemplates, choice);
  return choice;
}

int TemplateOfClass(const WrapperContainerItem& templates, FeedMemory& memory, int widthClass, engine::Random& random) {
  const int d = random.Range(0, 100);
  // The width list for the class and the draw: 61 % / 20 % / 19 %.
  const int band = d <= 60 ? 0 : (d <= 80 ? 1 : 2);
  int listWidth = 0;
  switch (widthClass) {
    case 1:
      listWidth = 1;
      break;
    case 2:
      listWidth = band == 0 ? 1 : 2;
      break;
    case 3:
      listWidth = band == 0 ? 1 : (band == 1 ? 2 : 3);
      break;
    case 4:
      listWidth = band == 0 ? 3 : 4;
      break;
    case 5:
      listWidth = band == 0 ? 3 : (band == 1 ? 4 : 5);
      break;
    default:
      break;
  }
  int choice = widthClass;  // no list: the class itself is the template index
  if (listWidth != 0) {
    const std::vector<int> candidates = TemplatesOfWidth(templates, listWidth);
    if (candidates.empty()) {
      engine::Log::Error("GetContainer: no template of width " + std::to_string(listWidth) + "; template 0 is used");
      return 0;
    }
    choice = PickAvoiding(candidates, memory.recentTemplates, random);
  }
  Remember(memory.recentTemplates, choice);
  return choice;
}

std::vector<int> FeedColours(const std::vector<int>& goalColours, int count, engine::Random& random) {
  using zu::tarn::framework::extensions::CyclicShuffle;
  std::vector<int> colours;
  std::vector<int> candidates = goalColours;
  if (candidates.empty()) return colours;
  for (int i = 0; i < count; ++i) {
    CyclicShuffle(candidates, random);
    const int colour = candidates.front();
    colours.push_back(colour);
    if (std::count(colours.begin(), colours.end(), colour) <= 2) continue;
    // A third item of one colour: drop its first one, and take that colour
    // out of the choice for the rest of this piece.
    colours.erase(std::find(colours.begin(), colours.end(), colour));
    std::erase(candidates, colour);
    if (candidates.empty()) {
      // A level with one goal colour has no other to give; the item keeps it.
      colours.push_back(colour);
      candidates.push_back(colour);
      continue;
    }
    CyclicShuffle(candidates, random);
    colours.push_back(candidates.front());
  }
  return colours;
}

EntrySpot EntryOf(const BoardModel& board, const ContainerTemplate& shape, int column) {
  const int w = shape.Width, h = shape.Height, width = board.width(), height = board.height();
  EntrySpot at;
  at.column = column + w - 1 > width - 1 ? width - w : column;
  // The origin is the top row; a two-row shape's lower row is the other entry row.
  at.row = h == 1 ? height - 1 : height + h - 3;
  return at;
}

bool EntryTakes(const BoardModel& board, const ContainerTemplate& shape, EntrySpot at) {
  for (const ContainerItemTemplate& cell : shape.Items) {
    const int c = at.column + cell.X, r = at.row + cell.Y;
    if (c < 0 || c >= board.width() || r < 0 || r >= board.height()) return false;
    const BoardCell& there = board.At(c, r);
    if (there.taken || there.piece != kNoPiece) return false;
  }
  return true;
}

}  // namespace board_rules
