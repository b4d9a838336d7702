#pragma once
// A small scene for touch and interface tests: a 1080 x 1920 screen, a main
// camera at the origin (size 5: 192 pixels per unit), the board's input root
// with select-by-finger, and a journal of the finger reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/runtime/runtime.h"
#include "engine/touch/finger_select.h"
#include "engine/touch/selectable.h"
#include "engine/touch/touch_input.h"

namespace touch_test {

class TouchScene : public ::testing::Test {
 protected:
  engine::Runtime rt{{}, nullptr, nullptr};
  engine::World& world = rt.world();
  engine::Camera* camera = nullptr;
  engine::TouchInput* touch = nullptr;
  engine::FingerSelect* select = nullptr;
  std::vector<std::string> journal;

  TouchScene() {
    rt.input().SetScreenSize({1080, 1920});
    auto& cam = world.CreateObject("Camera");
    cam.SetPosition({0, 0, -1});
    camera = &cam.AddComponent<engine::Camera>();
    auto& root = world.CreateObject("Touch");
    touch = &root.AddComponent<engine::TouchInput>();
    // The reports are subscribed before the selection is bound, so a
    // selection visible in the down report cannot come from subscription order.
    touch->onFingerDown.Add([this](const engine::Finger&) { journal.push_back("down " + Selected()); });
    touch->onFingerTap.Add([this](const engine::Finger&) { journal.push_back("tap " + Selected()); });
    touch->onFingerUp.Add([this](const engine::Finger&) { journal.push_back("up " + Selected()); });
    select = &root.AddComponent<engine::FingerSelect>();
    select->Bind(touch);
    rt.StepFrames(1);
  }

  // A board item: a one-unit square centred on its position.
  engine::GameObject& Item(const std::string& name, engine::Vec3 position) {
    auto& o = world.CreateObject(name);
    o.SetPosition(position);
    o.AddComponent<engine::Collider2D>();
    o.AddComponent<engine::Selectable>();
    return o;
  }

  engine::Vec2 ScreenOf(engine::Vec3 worldPoint) const { return camera->WorldToScreenPoint(worldPoint); }

  // Names of the selected objects, "-" for none, "?" for a destroyed one.
  std::string Selected() const {
    std::string out;
    for (const auto& h : select->selection()) out += (out.empty() ? "" : ",") + (h ? h->name() : std::string("?"));
    return out.empty() ? "-" : out;
  }

  // Down, hold for `holdFrames` frames, up, one more frame.
  void Tap(engine::Vec2 screen, int holdFrames = 1, int id = 0) {
    rt.input().Press(id, screen);
    rt.StepFrames(holdFrames);
    rt.input().Release(id);
    rt.StepFrames(1);
  }
};

}  // namespace touch_test
