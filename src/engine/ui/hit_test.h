#pragma once
// Which interface element a screen point lands on.
#include "engine/core/math.h"

namespace engine {

class World;
class GameObject;
class Clickable;

// Takes touches: a button or toggle (whatever its state), or an enabled image
// that blocks touches.
bool TakesTouches(const GameObject& object);
// The topmost (last drawn) active element under the point that takes touches;
// nullptr when the point reaches the world.
GameObject* InterfaceHitTest(World& world, Vec2 screenPoint, Vec2 screenSize);
// The button or toggle that owns a hit element: on it or its nearest ancestor.
Clickable* ClickableOf(GameObject& hit);

}  // namespace engine
