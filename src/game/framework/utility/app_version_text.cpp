/*
 * Two components that, on Start, write the app's version into the text widget of their own object,
 * differing only in the prefix they pass.
 */
#include "game/framework/utility/app_version_text.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/app_info.h"
#include "engine/ui/text.h"

namespace zu::tarn::framework::utility {
namespace {

// A warning, and nothing written, when the object has no text widget.
void WriteVersionLabel(engine::Component& self, const std::string& prefix) {
  auto* text = self.gameObject().GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warning("version label on '" + self.gameObject().name() + "' has no text widget");
    return;
  }
  // Replaces the whole text: version 1.2 reads "V 1.2" for AppVersionText and "v 1.2" for
  // AppVersionRichText.
  text->text = prefix + engine::AppInfo::Version(self.services());
}

}  // namespace

void AppVersionText::Start() { WriteVersionLabel(*this, "V "); }

void AppVersionRichText::Start() { WriteVersionLabel(*this, "v "); }

}  // namespace zu::tarn::framework::utility
