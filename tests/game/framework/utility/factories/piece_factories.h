#pragma once
// A made object and its factories for the factory and pool tests: a piece of
// a colour whose template leaves it scaled, turned and away from the origin,
// so that making it shows what the factory puts right.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/framework/utility/factories/i_factory_item.h"
#include "game/framework/utility/factories/kinded_scene_object_factory.h"
#include "game/framework/utility/factories/scene_object_factory.h"

namespace piece_test {

enum class Colour { Red, Blue, Green };

inline std::string ToString(Colour c) {
  switch (c) {
    case Colour::Red:
      return "Red";
    case Colour::Blue:
      return "Blue";
    case Colour::Green:
      return "Green";
  }
  return "?";
}

// Its argument is the number it shows; a new use clears what the last use
// left (the marks).
class Piece : public engine::Component, public zu::tarn::framework::utility::factories::IFactoryItem<Colour, int> {
 public:
  explicit Piece(Colour c = Colour::Red) : colour(c) {}
  Colour colour;
  int number = -1;
  int marks = 0;
  int uses = 0;

  int Arg() const override { return number; }
  void SetArg(int arg) override { number = arg; }
  void ReInitialize(int arg) override {
    SetArg(arg);
    marks = 0;
    ++uses;
  }
  Colour PrefabType() const override { return colour; }

 protected:
  bool WantsUpdate() const override { return false; }
};

inline engine::Prefab PieceTemplate(Colour colour) {
  return [colour](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateObject("piece " + ToString(colour), parent);
    root.SetLocalPosition({4, 5, 0});
    root.SetLocalScale({2, 2, 1});
    root.SetLocalEulerAngles({0, 0, 30});
    root.AddComponent<Piece>(colour);
    world.CreateObject("face", &root);
    return root;
  };
}

class PieceFactory : public zu::tarn::framework::utility::factories::AbsSceneObjectFactory<Piece, int> {};
class ColouredPieceFactory : public zu::tarn::framework::utility::factories::AbsSceneObjectFactory<Piece, int, Colour> {
};

}  // namespace piece_test
