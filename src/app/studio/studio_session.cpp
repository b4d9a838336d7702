/*
 * Turns each studio operation into a change of the one draft together with a refusal or a notice,
 * and counts it so that the scene draws again. Save, Measure and Play first ask the draft whether
 * the level can be played, and stop with a refusal when it cannot. Files and handed-in texts meet
 * in Take, which replaces the draft and may take the level number from the file's name. Run leads
 * the script's words to the same methods, and State answers where they left things.
 */
#include "app/studio/studio_session.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "app/bot/level_bot.h"
#include "app/script/script_runner.h"
#include "app/studio/measure_panel.h"
#include "engine/prefs/preferences.h"
#include "game/board/level_export.h"
#include "game/board/level_file_check.h"
#include "game/state/game_model.h"

namespace blockfuze::app::studio {
namespace {

// The number must use up the whole word: "12" reads, while "12x", "+12", an empty word and a
// number too large for an int do not. On "12x" out has already become 12, so it means nothing
// after a false.
bool ReadInt(const std::string& word, int& out) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// The file the game plays for stored level `level` from `dataFolder`, as the
// game model names it (levels past the last file wrap round).
std::string StoredLevelPath(int level, const std::string& dataFolder) {
  // A throwaway set of preferences carries the level number to the model, so the runtime's own
  // stay as they are.
  engine::Preferences scratch;
  scratch.SetInt("Level", level);
  const zu::tarn::game::GameModel model(scratch, dataFolder);
  const int total = model.TotalLevel();
  // With 10 levels, 10 stays 10, 20 becomes 10 and 23 becomes 3. A total of 0 leaves the level as
  // it is, which also keeps the remainder from dividing by zero.
  const int wrapped = total <= 0 || level <= total ? level : (level % total == 0 ? total : level % total);
  return model.GetLevelFilePath(wrapped);
}

// The stored level whose file has this name ("LevelData_0005.json" is level
// 6's, the tutorial's is level 1's), as StoredLevelPath names them; 0 for a
// name no stored level plays. Either number a file's digits can stand for is
// tried and kept only when the level's own file has that name.
int StoredLevelOfFile(const std::string& file, const std::string& dataFolder) {
  const std::string name = std::filesystem::path(file).filename().string();
  const std::string prefix = "LevelData_", tutorial = "_Tutorial.json", plain = ".json";
  if (!name.starts_with(prefix)) return 0;
  const std::string rest = name.substr(prefix.size());
  // "0005.json" has 9 characters, less 5 for the ending: 4 digits. The tutorial ending is tried
  // first because it ends in ".json" too; a name with neither ending gives 0 and is turned away
  // below.
  const std::size_t digits = rest.ends_with(tutorial) ? rest.size() - tutorial.size()
                             : rest.ends_with(plain)  ? rest.size() - plain.size()
                                                      : 0;
  int number = 0;
  if (digits < 4 || !ReadInt(rest.substr(0, digits), number)) return 0;
  // For "0005" the levels tried are 1, 6 and 5, and the first whose own file has the name wins.
  // Only file names are compared, so the folder the file lies in plays no part.
  for (const int level : {1, number + 1, number})
    if (level >= 1 && level <= zu::tarn::game::kMaxStoredLevel &&
        std::filesystem::path(StoredLevelPath(level, dataFolder)).filename() == name)
      return level;
  return 0;
}

// One verb of the script: its words, how many numbers follow, and its usage.
struct Verb {
  const char* word;
  // From 0 up, Run checks the word count and reads the numbers before any branch; -1 leaves both
  // to the verb's own branch.
  int numbers;
  const char* usage;
};
// Run knows a verb only by its row here, and a row without a branch in Run ends in the usage
// error, so a new verb needs both.
constexpr Verb kVerbs[] = {
    {"size", 2, "studio size WIDTH HEIGHT"},
    {"moves", 1, "studio moves N"},
    {"goal", -1, "studio goal COLOUR N"},
    {"template", 1, "studio template T"},
    {"colour", -1, "studio colour ITEM COLOUR"},
    {"place", 2, "studio place X Y"},
    {"remove", 2, "studio remove X Y"},
    {"move", 4, "studio move X Y X2 Y2"},
    {"undo", 0, "studio undo"},
    {"redo", 0, "studio redo"},
    {"level", 1, "studio level N"},
    {"tool", -1, "studio tool place|remove"},
    {"save", -1, "studio save [FILE]"},
    {"open", -1, "studio open FILE"},
    {"play", 0, "studio play"},
    {"edit", 0, "studio edit"},
};

}  // namespace

// The draft is built from the member templates_, as the parameter has been moved from by then;
// templates_ must therefore stay declared before draft_, and must not be null.
StudioSession::StudioSession(engine::Runtime& runtime, std::shared_ptr<const WrapperContainerItem> templates,
                             std::string file)
    : runtime_(runtime), templates_(std::move(templates)), draft_(*templates_), file_(std::move(file)) {
  std::error_code ec;
  // A file that does not exist yet is no error: the draft starts fresh and file_ remains where
  // Save writes.
  if (!file_.empty() && std::filesystem::exists(file_, ec)) Open(file_);
}

// The draft's edit is this call's argument, so it is done before the body runs. A refused edit is
// counted too, since its reason has to be drawn.
bool StudioSession::Edit(bool applied) {
  ++revision_;
  notice_.clear();
  return applied;
}

// For refusals found outside a draft edit: the words go into the draft, so refusal() is the one
// place to read them. The false lets callers return this directly.
bool StudioSession::Refused(std::string why) {
  draft_.Refuse(std::move(why));
  notice_.clear();
  ++revision_;
  return false;
}

bool StudioSession::SetLevel(int level) {
  if (level < 1 || level > zu::tarn::game::kMaxStoredLevel)
    return Refused("Level " + std::to_string(level) + " refused: levels are 1.." +
                   std::to_string(zu::tarn::game::kMaxStoredLevel));
  level_ = level;
  // The draft has no part in a level change, so an earlier refusal would stay on show unless
  // emptied here.
  draft_.Refuse({});
  return Edit(true);
}

void StudioSession::SetTool(Tool tool) {
  tool_ = tool;
  draft_.Refuse({});
  Edit(true);
}

// Opening a file does not change file_, so a later Save without a name does not follow the opened
// file's path.
std::string StudioSession::SavePath(const std::string& file) const {
  if (!file.empty()) return file;
  if (!file_.empty()) return file_;
  return StoredLevelPath(level_, runtime_.options().dataFolder);
}

bool StudioSession::Save(const std::string& file) {
  if (const std::string why = draft_.WhyNotPlay(level_); !why.empty()) return Refused("Save refused: " + why);
  const std::string path = SavePath(file);
  if (device_.keep) {
    // The device gets the bare file name, without the data folder's path.
    const std::string name = std::filesystem::path(path).filename().string();
    device_.keep(name, LevelFileText(draft_.record()));
    draft_.Refuse({});
    ++revision_;
    notice_ = "Saved " + name + " to the device";
    return true;
  }
  if (const engine::Status written = WriteLevelFile(path, draft_.record()); !written.ok)
    return Refused("Save failed: " + written.error);
  draft_.Refuse({});
  ++revision_;
  notice_ = "Saved " + path;
  return true;
}

bool StudioSession::Open(const std::string& file) { return Take(file, CheckLevelFile(file, *templates_)); }

bool StudioSession::OpenText(const std::string& fileName, const std::string& text) {
  return Take(fileName, CheckLevelText(fileName, text, *templates_));
}

void StudioSession::OpenChosen() {
  // Without a chooser, Open reads the very file that Save would write.
  if (!device_.choose) {
    Open(SavePath());
    return;
  }
  device_.choose();
  draft_.Refuse({});
  ++revision_;
  notice_ = "Choose a level file";
}

bool StudioSession::Take(const std::string& file, engine::Result<WrapperLevelData> read) {
  if (!read.ok) return Refused(read.error);
  if (!read.value) return Refused("Level file '" + file + "' holds no level");
  // The draft can still turn down a level that was read; its own reason then shows, and the level
  // number stays.
  if (!draft_.Replace(*read.value)) return Edit(false);
  ++revision_;
  notice_ = "Opened " + file;
  // "LevelData_0005.json" sets level 6, so Play and Measure use that level's setup. Under any
  // other name the number in hand is kept.
  if (const int level = StoredLevelOfFile(file, runtime_.options().dataFolder); level > 0) {
    level_ = level;
    notice_ += " as level " + std::to_string(level);
  }
  return true;
}

bool StudioSession::Measure(MeasurePanel& panel) {
  if (const std::string why = draft_.WhyNotPlay(level_); !why.empty()) return Refused("Measure refused: " + why);
  // The stored level's setup (its templates, prices and unlocked boosters),
  // read on a game scene of its own, with the draft in place of its board.
  bot::BotSettings settings;
  settings.storedLevel = level_;
  settings.assetsFolder = runtime_.options().assetsFolder;
  settings.dataFolder = runtime_.options().dataFolder;
  bot::LevelForModel read = bot::ReadLevel(settings);
  // An empty file name here means the stored level gave no setup to measure with.
  if (read.levelFile.empty())
    return Refused("Measure refused: stored level " + std::to_string(level_) + " does not come up to measure on");
  // Done after the read, so that only the board differs from the stored level's setup.
  read.setup.level = draft_.record();
  panel.Measure(std::move(read.setup), measureSettings);
  draft_.Refuse({});
  ++revision_;
  notice_ = "Measuring the level as level " + std::to_string(level_);
  return true;
}

bool StudioSession::Play() {
  if (const std::string why = draft_.WhyNotPlay(level_); !why.empty()) return Refused("Play refused: " + why);
  // The level plays as the stored level of its number: the tutorial on the
  // first, the boosters unlocked as there. The preferences are the studio's
  // own (in memory), so no player's progress moves.
  engine::Preferences& prefs = runtime_.prefs();
  // Both preferences and played_ are set before the load is asked for, so the game scene is built
  // with them in place.
  prefs.SetInt("Level", level_);
  prefs.SetInt("Tutorial", level_ == 1 ? 0 : zu::tarn::game::kTutorialOver);
  played_ = draft_.record();
  playing_ = true;
  draft_.Refuse({});
  notice_.clear();
  ++revision_;
  // The load lands at the frame's end: until then playing() is already true while Showing() still
  // is as well.
  runtime_.scenes().LoadScene(kGameScene);
  return true;
}

void StudioSession::BackToStudio() {
  playing_ = false;
  ++revision_;
  runtime_.scenes().LoadScene(kStudioScene);
}

bool StudioSession::Showing() const { return runtime_.scenes().activeScene() == kStudioScene; }

// False means the command could not be taken or its scene did not come up. An edit the studio
// refuses still answers true: "level 0" changes nothing, and its reason stands in State's refusal.
// The words must not be empty.
bool StudioSession::Run(script::ScriptRunner& runner, const std::vector<std::string>& words, std::string& error) {
  const std::string& verb = words.front();
  const Verb* spec = nullptr;
  for (const Verb& v : kVerbs)
    if (verb == v.word) spec = &v;
  if (!spec) {
    error = "unknown studio command '" + script::Quote(verb) + "'";
    return false;
  }
  std::vector<int> n;
  if (spec->numbers >= 0) {
    if (static_cast<int>(words.size()) != spec->numbers + 1) {
      error = std::string("expected '") + spec->usage + "'";
      return false;
    }
    // After this loop n holds exactly spec->numbers values, which the branches below index without
    // asking.
    for (std::size_t i = 1; i < words.size(); ++i) {
      int value = 0;
      if (!ReadInt(words[i], value)) {
        error = std::string("expected '") + spec->usage + "', got '" + script::Quote(words[i]) + "'";
        return false;
      }
      n.push_back(value);
    }
  }
  const auto usage = [&] {
    error = std::string("expected '") + spec->usage + "'";
    return false;
  };
  // A scene load asked for lands at the frame's end; the script goes on once
  // the scene it asked for is up.
  const auto settleScene = [&] {
    for (int i = 0; i < 3; ++i) runtime_.Frame(engine::Runtime::kFixedStep);
  };
  // The comma drops the operation's own result, so a refusal does not stop the script.
  if (verb == "size") return Edit(draft_.Resize(n[0], n[1])), true;
  if (verb == "moves") return Edit(draft_.SetMoves(n[0])), true;
  if (verb == "template") return Edit(draft_.ChooseTemplate(n[0])), true;
  if (verb == "place") return Edit(draft_.Place(n[0], n[1])), true;
  if (verb == "remove") return Edit(draft_.Remove(n[0], n[1])), true;
  if (verb == "move") return Edit(draft_.Move(n[0], n[1], n[2], n[3])), true;
  if (verb == "undo") return Edit(draft_.Undo()), true;
  if (verb == "redo") return Edit(draft_.Redo()), true;
  if (verb == "level") return SetLevel(n[0]), true;
  if (verb == "goal" || verb == "colour") {
    int first = 0, count = 0;
    if (words.size() != 3) return usage();
    // The colour is the first word after "goal" but the second after "colour", where the item's
    // number comes first.
    const int colour = ColourFromWord(words[verb == "goal" ? 1 : 2]);
    if (verb == "goal") {
      if (colour < 0 || !ReadInt(words[2], count)) return usage();
      return Edit(draft_.SetGoal(colour, count)), true;
    }
    if (!ReadInt(words[1], first)) return usage();
    // A word that names no colour is tried as a colour's number; a goal has no such second try.
    int id = colour;
    if (id < 0 && !ReadInt(words[2], id)) return usage();
    return Edit(draft_.ChooseColour(first, id)), true;
  }
  if (verb == "tool") {
    if (words.size() != 2 || (words[1] != "place" && words[1] != "remove")) return usage();
    SetTool(words[1] == "place" ? Tool::Place : Tool::Remove);
    return true;
  }
  if (verb == "save") {
    if (words.size() > 2) return usage();
    Save(words.size() == 2 ? words[1] : std::string());
    return true;
  }
  if (verb == "open") {
    if (words.size() != 2) return usage();
    Open(words[1]);
    return true;
  }
  if (verb == "play") {
    if (!Showing()) {
      error = "studio play: the studio is not on screen";
      return false;
    }
    // A refused Play loads no scene, so there is nothing to wait for and the command counts as
    // done.
    if (Play() && !runner.WaitForGameScene()) {
      error = "studio play: the game scene did not come up";
      return false;
    }
    return true;
  }
  if (verb == "edit") {
    if (!playing_) {
      error = "studio edit: no level from the studio is being played";
      return false;
    }
    BackToStudio();
    settleScene();
    return true;
  }
  return usage();
}

engine::Json StudioSession::State() const {
  using engine::Json;
  const WrapperLevelData& r = draft_.record();
  Json pieces = Json::MakeArray();
  if (r.LevelDataList)
    for (const auto& e : *r.LevelDataList)
      pieces.PushBack(Json::MakeObject({{"prefab", e.PrefabID},
                                        {"x", e.PositionX},
                                        {"y", e.PositionY},
                                        {"colours", e.ColorID ? Json::ListOf(*e.ColorID) : Json(nullptr)}}));
  // A missing goals list shows as an empty array, while a piece without colours shows null. "file"
  // is where Save would write now, so it can change with the level number.
  return Json::MakeObject({{"showing", Showing()},
                           {"playing", playing_},
                           {"level", level_},
                           {"width", r.Width},
                           {"height", r.Height},
                           {"moves", r.MoveCount},
                           {"goals", r.TargetColorsCount ? Json::ListOf(*r.TargetColorsCount) : Json::MakeArray()},
                           {"pieces", std::move(pieces)},
                           {"template", draft_.chosenTemplate()},
                           {"colours", Json::ListOf(draft_.chosenColours())},
                           {"colourTurn", draft_.colourTurn()},
                           {"tool", tool_ == Tool::Place ? "place" : "remove"},
                           {"undo", draft_.undoSteps()},
                           {"redo", draft_.redoSteps()},
                           {"refusal", draft_.refusal()},
                           {"notice", notice_},
                           {"file", SavePath()}});
}

}  // namespace blockfuze::app::studio
