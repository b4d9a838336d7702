#pragma once
// Writes a text widget held by a weak handle; a widget that is gone is left alone.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

inline void SetText(const engine::Handle<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->text = std::move(value);
}
