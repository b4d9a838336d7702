#pragma once
// What a script reaches the level studio through (`studio VERB ARGS...` and
// the state line), handed to the runner by the app above, so that the script
// layer never includes the studio that is built on it.
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace blockfuze::app::script {

class ScriptRunner;

class ScriptStudio {
 public:
  virtual ~ScriptStudio() = default;
  // Whether the studio's own scene is on screen (no board to wait for).
  virtual bool Showing() const = 0;
  // Runs `studio WORDS...`. An edit the studio refuses is no error (the state
  // line says why); false, with the reason, for words it cannot run at all.
  virtual bool Run(ScriptRunner& runner, const std::vector<std::string>& words, std::string& error) = 0;
  // The studio's state for the state line's "studio" member.
  virtual engine::Json State() const = 0;
};

}  // namespace blockfuze::app::script
