/*
 * Polls the preference store's problem text every frame and mirrors it in a strip, touching the
 * widgets only when that text changes.
 */
#include "game/ui/save_problem_notice.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "game/ui/interface_parts.h"

void SaveProblemNotice::Update() {
  const std::string& problem = services().prefs->saveProblem();
  // A failure that lasts many frames is written once. A different problem replaces the words while
  // the strip stays up, and an empty one hides it.
  if (problem == shown_) return;
  shown_ = problem;
  if (engine::Text* text = message.get()) text->text = "Progress could not be saved (" + problem + "). Trying again...";
  if (engine::GameObject* o = strip.get()) o->SetActive(!problem.empty());
}

void BuildSaveProblemNotice(engine::GameObject& canvas) {
  using namespace interface_parts;
  engine::GameObject& strip =
      Element(canvas, "SaveProblemNotice",
              {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 330}, .size = {1020, 110}});
  AddImage(strip, Rounded(0.2f), engine::Color::Hex(0xb3261e));
  engine::Text& text = Label(strip, "Message", "", {.size = {980, 100}}, 36, engine::Color::White(), true);
  text.wrap = true;
  // The watcher stays awake while the strip is hidden.
  auto& notice = canvas.AddComponent<SaveProblemNotice>();
  notice.strip = &strip;
  notice.message = &text;
  strip.SetActive(false);
}
