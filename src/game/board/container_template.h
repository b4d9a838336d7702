#pragma once
// The container templates as plain data: the shapes of the pieces and their
// template colours. A template's index in the list is its PrefabID. The
// rules and the model game read them; the scene builds its containers from
// them (wrapper_container_item.h).
#include <vector>

struct ContainerItemTemplate {
  int X = 0;   // local column, 0..Width-1
  int Y = 0;   // local row, 0 or below (0 is the shape's top row)
  int ID = 0;  // template colour id
};

struct ContainerTemplate {
  int Width = 1;
  int Height = 1;
  bool IsFuze = false;
  bool FuzeHorizontal = true;  // for fuze templates
  std::vector<ContainerItemTemplate> Items;
};

struct WrapperContainerItem {
  std::vector<ContainerTemplate> DraggableItemContainers;
};
