/*
 * Turns a measure job and its batches of results into plain text and back, and plays or counts a
 * batch. A job goes out through `MeasureJobText`, is read by `ReadMeasureJob`, played in ranges by
 * `PlayGameBatch`, and returns through `GameBatchText`, `BatchTexts` and `ReadGameBatch` to
 * `TakeGameBatch`. The text is words and numbers in a fixed order, so writer and reader must
 * change together. The readers share `Words`, which remembers the first error and lets the rest of
 * the parse run on without effect until it is checked.
 */
#include "app/bot/measure_job.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <sstream>
#include <type_traits>
#include <utility>

#include "engine/core/json_reader.h"
#include "game/board/level_export.h"
#include "game/board/level_file_check.h"
#include "game/state/game_model.h"
#include "game/state/level_data_json.h"

namespace blockfuze::app::bot {
namespace {

// The readers also check these headings word by word with `Expect`, so changing one here means
// changing those calls too.
constexpr const char* kJobHeading = "blockfuze measure job 1";
constexpr const char* kBatchHeading = "blockfuze games 1";
constexpr const char* kRecordMark = "record";

// Reads words and numbers in order, each after the word that names it; the
// first that is missing or out of range is the one reported. The C library's
// number readers, not a stream's: the page's program carries them already.
class Words {
 public:
  // Keeps a pointer into `text` and copies nothing, so the string must outlive the reader.
  explicit Words(const std::string& text) : at_(text.c_str()) {}
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // What is left after the next line's end.
  const char* RestAfterLine() const {
    const char* end = std::strchr(at_, '\n');
    return end ? end + 1 : at_ + std::strlen(at_);
  }

  // Returns an empty word at the end of the text, which `Number` refuses and `ReadGameBatch` uses
  // to see that nothing follows. The cast to unsigned char is needed because `isspace` is
  // undefined for negative values.
  std::string Word() {
    while (std::isspace(static_cast<unsigned char>(*at_))) ++at_;
    const char* start = at_;
    while (*at_ && !std::isspace(static_cast<unsigned char>(*at_))) ++at_;
    return {start, at_};
  }
  // After a failure no word is consumed, so the first error stays the one reported.
  void Expect(const char* word) {
    if (ok() && Word() != word) Fail(std::string("\"") + word + "\" expected");
  }
  template <class T>
  T Number(const char* what, T low, T high) {
    // A failed read gives zero, even where `low` is above zero, so values are only good while
    // `ok()` holds; a failed count becomes 0 and its loop does not run.
    if (!ok()) return T{};
    const std::string word = Word();
    char* end = nullptr;
    // The C readers set `errno` on overflow but do not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    T value{};
    bool fits = true;
    if constexpr (std::is_floating_point_v<T>) {
      value = std::strtod(word.c_str(), &end);
    } else if constexpr (std::is_signed_v<T>) {
      const long long read = std::strtoll(word.c_str(), &end, 10);
      // Checked before the cast narrows the value: 3000000000 fits a long long without an error
      // but not a 32-bit int.
      fits = read >= std::numeric_limits<T>::min() && read <= std::numeric_limits<T>::max();
      value = static_cast<T>(read);
    } else {
      // `strtoull` accepts a minus sign and wraps, so -1 would read as the largest 64-bit value
      // with no error.
      fits = !word.starts_with('-');
      value = static_cast<T>(std::strtoull(word.c_str(), &end, 10));
    }
    // The whole word must be used up: for 12x the reader stops at the x, `end` falls short of the
    // word's end, and the number is refused.
    if (word.empty() || end != word.c_str() + word.size() || errno != 0 || !fits || value < low || value > high) {
      Fail(std::string(what) + " missing or outside " + std::to_string(low) + " to " + std::to_string(high));
      return T{};
    }
    return value;
  }
  bool Flag(const char* what) { return Number<int>(what, 0, 1) == 1; }
  void Fail(std::string why) {
    if (ok()) error_ = std::move(why);
  }

 private:
  const char* at_;
  std::string error_;
};

// One line per template: width, height, the two fuze flags, the item count, then column, row and
// colour of each item. A 1 by 2 template with colours 5 and 6 is written 1 2 0 0 2 0 0 5 0 1 6.
void WriteTemplates(std::ostream& out, const char* name, const std::vector<ContainerTemplate>& list) {
  out << name << ' ' << list.size() << '\n';
  for (const ContainerTemplate& t : list) {
    out << t.Width << ' ' << t.Height << ' ' << t.IsFuze << ' ' << t.FuzeHorizontal << ' ' << t.Items.size();
    for (const ContainerItemTemplate& item : t.Items) out << ' ' << item.X << ' ' << item.Y << ' ' << item.ID;
    out << '\n';
  }
}

std::vector<ContainerTemplate> ReadTemplates(Words& in, const char* name) {
  in.Expect(name);
  const int count = in.Number<int>("the template count", 0, kMaxJobTemplates);
  std::vector<ContainerTemplate> list;
  // The count is capped before the loop, and `ok()` ends it at the first bad value, so a short
  // text cannot make the list grow to the full count.
  for (int n = 0; n < count && in.ok(); ++n) {
    ContainerTemplate t;
    constexpr int kBig = std::numeric_limits<int>::max();
    t.Width = in.Number<int>("a template's width", 1, kBig);
    t.Height = in.Number<int>("a template's height", 1, kBig);
    t.IsFuze = in.Flag("a template's fuze mark");
    t.FuzeHorizontal = in.Flag("a template's fuze direction");
    const int items = in.Number<int>("a template's item count", 0, kMaxJobTemplateItems);
    for (int i = 0; i < items && in.ok(); ++i) {
      ContainerItemTemplate item;
      item.X = in.Number<int>("an item's column", -kBig, kBig);
      item.Y = in.Number<int>("an item's row", -kBig, kBig);
      item.ID = in.Number<int>("an item's colour", -kBig, kBig);
      t.Items.push_back(item);
    }
    list.push_back(std::move(t));
  }
  return list;
}

}  // namespace

// The order here is the order `ReadMeasureJob` expects. A setup field the games depend on must be
// added to both, or the worker plays with its default. The number of games is not part of the job;
// it comes with each call of `PlayGameBatch`.
std::string MeasureJobText(const MeasureJob& job) {
  const board_rules::GameSetup& s = job.setup;
  std::ostringstream out;
  out << kJobHeading << "\nseed " << job.seed << "\nlevel " << s.storedLevel << " coins " << s.coins << " tutorial "
      << s.tutorial << "\nused";
  for (const bool used : s.boosterUsed) out << ' ' << used;
  out << "\nprices " << s.boosterPrice << ' ' << s.lightningPrice << ' ' << s.playOnPrice << "\nextra " << s.extraMoves
      << " kept " << s.topKeptRow << '\n';
  WriteTemplates(out, "templates", s.templates.DraggableItemContainers);
  WriteTemplates(out, "fuze", s.fuzePrefabs);
  out << kRecordMark << '\n' << LevelFileText(s.level);
  return out.str();
}

engine::Result<MeasureJob> ReadMeasureJob(const std::string& text) {
  using Read = engine::Result<MeasureJob>;
  // This tests only the start of the text, so a heading ending in 10 gets past it; the `Expect`
  // calls below compare whole words and refuse it.
  if (text.rfind(kJobHeading, 0) != 0) return Read::Failed("the measure job does not start with its heading");
  Words in(text);
  in.Expect("blockfuze");
  in.Expect("measure");
  in.Expect("job");
  in.Expect("1");
  constexpr int kBig = std::numeric_limits<int>::max();
  MeasureJob job;
  board_rules::GameSetup& s = job.setup;
  in.Expect("seed");
  job.seed = in.Number<std::uint64_t>("the seed", 0, std::numeric_limits<std::uint64_t>::max());
  in.Expect("level");
  s.storedLevel = in.Number<int>("the level number", 1, zu::tarn::game::kMaxStoredLevel);
  in.Expect("coins");
  s.coins = in.Number<int>("the coins", 0, kBig);
  in.Expect("tutorial");
  s.tutorial = in.Flag("the tutorial mark");
  in.Expect("used");
  for (bool& used : s.boosterUsed) used = in.Flag("a booster's first use");
  in.Expect("prices");
  s.boosterPrice = in.Number<int>("the booster price", 0, kBig);
  s.lightningPrice = in.Number<int>("the lightning price", 0, kBig);
  s.playOnPrice = in.Number<int>("the play-on price", 0, kBig);
  in.Expect("extra");
  s.extraMoves = in.Number<int>("the extra moves", 0, kBig);
  in.Expect("kept");
  s.topKeptRow = in.Number<int>("the highest kept row", 0, kBig);
  s.templates.DraggableItemContainers = ReadTemplates(in, "templates");
  s.fuzePrefabs = ReadTemplates(in, "fuze");
  in.Expect(kRecordMark);
  // Must come before the record is taken: after a failure the reader stands at the wrong place in
  // the text.
  if (!in.ok()) return Read::Failed("the measure job is broken: " + in.error());
  // The record is the rest of the text, after the mark's line.
  const std::string record = in.RestAfterLine();
  if (record.size() > zu::tarn::game::kMaxLevelFileBytes) return Read::Failed("the measure job's level is too long");
  const engine::JsonParse parsed = engine::ParseJson(record);
  if (!parsed.ok())
    return Read::Failed("the measure job's level is not a JSON object (" +
                        engine::JsonSyntaxWords(parsed.syntax, record) + ")");
  if (!parsed.value.IsObject()) return Read::Failed("the measure job's level is not a JSON object");
  // Valid JSON can still have fields of the wrong type; the conversion reports that by throwing,
  // which becomes a failed result here.
  try {
    s.level = parsed.value.Get<zu::tarn::game::WrapperLevelData>();
  } catch (const std::exception& e) {
    return Read::Failed(std::string("the measure job's level does not read: ") + e.what());
  }
  // A record the game would not build is not played here either: the games
  // index the board and the templates with it.
  if (const std::vector<LevelRuleFault> faults = LevelFaults(s.level, s.templates); !faults.empty())
    return Read::Failed("the measure job's level is not built: " + faults.front().text);
  return Read::Done(std::move(job));
}

// After the heading comes a line such as plain 200 50, for games 200 to 249, then one line per
// game. Games carry no index of their own, so their order is what ties each result to its seed.
std::string GameBatchText(const GameBatch& batch) {
  std::ostringstream out;
  out.precision(17);  // the seconds come back to the bit
  out << kBatchHeading << '\n'
      << (batch.boosters ? "boosted" : "plain") << ' ' << batch.first << ' ' << batch.games.size() << '\n';
  for (const GameResult& g : batch.games) {
    out << g.won << ' ' << g.stuck << ' ' << g.boardFull << ' ' << g.movesUsed << ' ' << g.movesLeft << ' ' << g.turns
        << ' ' << g.simulatedSeconds;
    for (const int uses : g.boosterUses) out << ' ' << uses;
    out << '\n';
  }
  return out.str();
}

std::vector<std::string> BatchTexts(const std::string& text) {
  const std::string heading = std::string(kBatchHeading) + '\n';
  std::vector<std::string> batches;
  for (std::size_t at = 0; at < text.size();) {
    // The heading counts only as a whole line, and the search starts past `at` so a batch does not
    // find its own. If the first batch is 30 characters long, the match is at its final line
    // break, 29, and the next piece starts at 30. Text before the first heading becomes a piece
    // that `ReadGameBatch` refuses.
    std::size_t next = text.find('\n' + heading, at + 1);
    next = next == std::string::npos ? text.size() : next + 1;
    batches.push_back(text.substr(at, next - at));
    at = next;
  }
  return batches;
}

engine::Result<GameBatch> ReadGameBatch(const std::string& text) {
  using Read = engine::Result<GameBatch>;
  if (text.rfind(kBatchHeading, 0) != 0) return Read::Failed("the games do not start with their heading");
  Words in(text);
  in.Expect("blockfuze");
  in.Expect("games");
  in.Expect("1");
  constexpr int kBig = std::numeric_limits<int>::max();
  GameBatch batch;
  const std::string mode = in.Word();
  if (mode != "plain" && mode != "boosted") in.Fail("\"plain\" or \"boosted\" expected");
  batch.boosters = mode == "boosted";
  batch.first = in.Number<int>("the first game", 0, kBig);
  const int count = in.Number<int>("the game count", 0, kMaxBatchGames);
  for (int n = 0; n < count && in.ok(); ++n) {
    GameResult g;
    g.won = in.Flag("a game's win");
    g.stuck = in.Flag("a game's lock");
    g.boardFull = in.Flag("a game's full board");
    g.movesUsed = in.Number<int>("a game's moves used", 0, kBig);
    // Unlike the other counts, this one may be negative.
    g.movesLeft = in.Number<int>("a game's moves left", -kBig, kBig);
    g.turns = in.Number<int>("a game's turns", 0, kBig);
    g.simulatedSeconds = in.Number<double>("a game's seconds", 0, std::numeric_limits<double>::max());
    for (int& uses : g.boosterUses) uses = in.Number<int>("a game's booster uses", 0, kBig);
    batch.games.push_back(g);
  }
  // A second batch in the same text is refused here, so joined texts go through `BatchTexts`
  // first.
  if (in.ok() && !in.Word().empty()) in.Fail("more than the games counted");
  if (!in.ok()) return Read::Failed("the games are broken: " + in.error());
  return Read::Done(std::move(batch));
}

// Takes the range as given; whether it lies inside the measure is checked by `TakeGameBatch`. One
// preview serves the whole batch, as in `MeasureRun::PlaySome`.
GameBatch PlayGameBatch(const MeasureJob& job, bool boosters, int first, int count) {
  GameBatch batch{boosters, first, {}};
  board_rules::MovePreview preview;
  for (int i = first; i < first + count; ++i)
    batch.games.push_back(MeasureGame(job.setup, job.seed + static_cast<std::uint64_t>(i), boosters, preview));
  return batch;
}

engine::Status TakeGameBatch(MeasureRun& run, const GameBatch& batch) {
  const int games = run.settings().games;
  const auto count = static_cast<int>(batch.games.size());
  // Subtracting avoids the overflow that first + count could cause with a large `first`. With 2000
  // games and a batch of 50, the last allowed start is 1950; a batch larger than the measure makes
  // the limit negative and is refused.
  if (batch.first < 0 || batch.first > games - count)
    return engine::Status::Failed("games " + std::to_string(batch.first) + " to " +
                                  std::to_string(batch.first + count - 1) + " are outside the measure's " +
                                  std::to_string(games));
  // Refused whole: checked before any is counted.
  for (int n = 0; n < count; ++n)
    if (run.Has(batch.boosters, batch.first + n))
      return engine::Status::Failed("game " + std::to_string(batch.first + n) + " is already in");
  // The return value can be ignored: the range and `Has` checks above cover both reasons `Take`
  // refuses, and consecutive indices cannot repeat within a batch.
  for (int n = 0; n < count; ++n) run.Take(batch.boosters, batch.first + n, batch.games[static_cast<std::size_t>(n)]);
  return engine::Status::Done();
}

}  // namespace blockfuze::app::bot
