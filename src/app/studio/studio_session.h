#pragma once
// The level studio as it lasts across scenes: the draft, the stored level
// number it is played and saved as, the tool in hand, and the operations the
// studio's buttons and the script's `studio` commands both call, so that
// both go one way. Play builds the real game scene on the draft; Edit comes
// back to the studio scene with the draft as it was before Play.
#include <memory>
#include <optional>
#include <string>

#include "app/bot/level_measure.h"
#include "app/script/script_studio.h"
#include "app/studio/level_draft.h"
#include "engine/runtime/runtime.h"

namespace blockfuze::app::studio {

// The studio's scene by build index; the game scene is 1.
inline constexpr int kStudioScene = 2;
inline constexpr int kGameScene = 1;

enum class Tool { Place, Remove };

// Games of each mode one Measure may play: past it a count is refused.
inline constexpr int kMaxStudioMeasureGames = 100000;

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
  // What Measure plays: the stored level's prices and templates, read off
  // its game scene once for each level number, with the draft's record;
  // refused, as Play is, for a draft the game would not play.
  std::optional<board_rules::GameSetup> MeasureSetup();
  // How many games of each mode Measure plays.
  const bot::MeasureSettings& measureSettings() const { return measureSettings_; }
  bool SetMeasureGames(int games);
  // Where Save writes: `file`, else the one given at the start, else the
  // data folder's file for the level number.
  std::string SavePath(const std::string& file = {}) const;

  // script::ScriptStudio
  bool Showing() const override;
  bool Run(script::ScriptRunner& runner, const std::vector<std::string>& words, std::string& error) override;
  engine::Json State() const override;

 private:
  bool Refused(std::string why);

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
  bot::MeasureSettings measureSettings_;
  std::optional<board_rules::GameSetup> measureBase_;  // for measureBase_->storedLevel
};

}  // namespace blockfuze::app::studio
