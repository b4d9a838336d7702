#pragma once
// The level studio as it lasts across scenes: the draft, the stored level
// number it is played and saved as, the tool in hand, and the operations the
// studio's buttons and the script's `studio` commands both call, so that
// both go one way. Play builds the real game scene on the draft; Edit comes
// back to the studio scene with the draft as it was before Play.
#include <memory>
#include <string>

#include "app/bot/level_measure.h"
#include "app/script/script_studio.h"
#include "app/studio/level_draft.h"
#include "engine/core/status.h"
#include "engine/runtime/runtime.h"

namespace blockfuze::app::studio {

// The studio's scene by build index; the game scene is 1.
inline constexpr int kStudioScene = 2;
inline constexpr int kGameScene = 1;

enum class Tool { Place, Remove };

class MeasurePanel;

// Where a device without the data folder's files keeps levels (the browser):
// Save hands the stored level's file name and text over (a download), and
// the Open button asks for a file (the page's file chooser), whose text
// comes back through OpenText.
struct LevelDevice {
  void (*keep)(const std::string& fileName, const std::string& text) = nullptr;
  void (*choose)() = nullptr;
};

class StudioSession final : public script::ScriptStudio {
 public:
  // `file`: the level file to open and save (empty: the data folder's file
  // for the level number). A file that exists is opened at once.
  StudioSession(engine::Runtime& runtime, std::shared_ptr<const WrapperContainerItem> templates, std::string file);

  LevelDraft& draft() { return draft_; }
  const LevelDraft& draft() const { return draft_; }
  int level() const { return level_; }
  Tool tool() const { return tool_; }
  // What the last operation that went through said ("Saved ..."); empty after a refusal.
  const std::string& notice() const { return notice_; }
  // Bumped by every operation, so that the scene knows to draw again.
  int revision() const { return revision_; }
  bool playing() const { return playing_; }
  const WrapperLevelData& playedLevel() const { return played_; }

  // The operations. An edit goes through the draft (which keeps any refusal).
  bool Edit(bool applied);  // after a draft edit: counts it, clears the notice
  bool SetLevel(int level);
  void SetTool(Tool tool);
  bool Play();
  void BackToStudio();
  bool Save(const std::string& file = {});
  bool Open(const std::string& file);
  // Measures the draft on `panel` as stored level level() plays it (its
  // boosters, its tutorial); refused in words when it cannot be played.
  bool Measure(MeasurePanel& panel);
  // The games Measure plays of each mode, their first seed and threads.
  bot::MeasureSettings measureSettings;
  // A level's text handed in (a file from the device), checked as Open checks a file.
  bool OpenText(const std::string& fileName, const std::string& text);
  // The Open button: the device's chooser when there is one, else the file Save writes.
  void OpenChosen();
  void UseDevice(LevelDevice device) { device_ = device; }
  // Where Save writes: `file`, else the one given at the start, else the
  // data folder's file for the level number.
  std::string SavePath(const std::string& file = {}) const;

  // script::ScriptStudio
  bool Showing() const override;
  bool Run(script::ScriptRunner& runner, const std::vector<std::string>& words, std::string& error) override;
  engine::Json State() const override;

 private:
  bool Refused(std::string why);
  bool Take(const std::string& name, engine::Result<WrapperLevelData> read);

  engine::Runtime& runtime_;
  std::shared_ptr<const WrapperContainerItem> templates_;
  LevelDraft draft_;
  std::string file_;
  int level_ = 2;  // the first level after the tutorial
  Tool tool_ = Tool::Place;
  std::string notice_;
  int revision_ = 0;
  bool playing_ = false;
  WrapperLevelData played_;
  LevelDevice device_;
};

}  // namespace blockfuze::app::studio
