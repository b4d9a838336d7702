/*
 * Turns the command line into an Options record or an error message, and decides which options a
 * recorded session may carry. ParseOptions walks the words once, checks each option's own value as
 * it comes, and checks combinations only after the loop, so the order of options on the command
 * line does not matter there. The small parsers answer true or false and leave the wording of the
 * error to ParseOptions. The two launch-line functions at the end share one table, so what a
 * script may set and what a recording copies are kept in one place.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "engine/core/number_text.h"
#include "game/state/game_model.h"

namespace blockfuze::app {
namespace {

// For integers the whole text must be the number: "12x" stops before the end and fails, as does a
// value too large for T. from_chars also takes no leading space or plus sign.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    return engine::ReadNumber(text, out);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
  }
}

// "already", "delay=SECONDS" or "fail".
bool ParseSocial(const std::string& text, engine::SocialSdkSettings& out) {
  constexpr double kLongestDelay = 3600;
  const std::string delay = "delay=";
  if (text == "already") {
    out.start = engine::SocialStart::Already;
  } else if (text == "fail") {
    out.start = engine::SocialStart::Fail;
  } else if (text.rfind(delay, 0) == 0) {
    // The text starts with "delay=" here, so "delay=2.5" leaves "2.5" to parse. `out` is written
    // only after every test has passed, so a refused delay leaves it as it was.
    double seconds = 0;
    // isfinite is needed for NaN, which both range comparisons would let through because each is
    // false for it.
    if (!ParseNumber(text.substr(delay.size()), seconds) || !std::isfinite(seconds) || seconds < 0 ||
        seconds > kLongestDelay)
      return false;
    out.start = engine::SocialStart::Delay;
    out.delaySeconds = seconds;
  } else {
    return false;
  }
  return true;
}

// "latency=SECONDS", "fill=FRACTION", "init=ok|nostatus", "load=ok|fail" and
// "show=ok|fail", joined by commas; a later key wins.
bool ParseAds(const std::string& text, engine::AdsSimulation& out) {
  // Keys are written to `out` as they are read, so when a later item is refused the earlier ones
  // have already been stored. The caller must go by the return value.
  constexpr double kLongestLatency = 3600;
  if (text.empty()) return false;
  std::size_t start = 0;
  // In "fill=0.5,load=fail" the first comma is at 8 and the next item starts at 9; no comma
  // follows, so the item ends at the size, 18, and start becomes 19, which ends the loop. The test
  // is <= so that a trailing comma still yields one empty item, which is refused for having no
  // '='.
  while (start <= text.size()) {
    // find gives npos, the largest size_t, when no comma is left; min brings that back to the end
    // of the text.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = item.substr(0, eq);
    const std::string value = item.substr(eq + 1);
    double number = 0;
    if (key == "latency") {
      if (!ParseNumber(value, number) || !std::isfinite(number) || number < 0 || number > kLongestLatency) return false;
      out.latencySeconds = number;
    } else if (key == "fill") {
      if (!ParseNumber(value, number) || !std::isfinite(number) || number < 0 || number > 1) return false;
      out.fill = number;
    } else if (key == "init" && (value == "ok" || value == "nostatus")) {
      out.init = value == "ok" ? engine::AdsInit::Ok : engine::AdsInit::NoStatus;
    } else if (key == "load" && (value == "ok" || value == "fail")) {
      // Assigned from the comparison rather than only set, so a later load=ok undoes an earlier
      // load=fail.
      out.loadsFail = value == "fail";
    } else if (key == "show" && (value == "ok" || value == "fail")) {
      out.showsFail = value == "fail";
    } else {
      // Reached by an unknown key, and also by init, load or show with a value outside the two it
      // takes.
      return false;
    }
    start = comma + 1;
  }
  return true;
}

// Matches the whole word, case included; `out` keeps its mode when no name fits.
bool ParseConsent(const std::string& text, engine::ConsentSimulation& out) {
  using engine::ConsentMode;
  const std::pair<const char*, ConsentMode> modes[] = {
      {"first-run", ConsentMode::FirstRun},   {"not-required", ConsentMode::NotRequired},
      {"obtained", ConsentMode::Obtained},    {"update-error", ConsentMode::UpdateError},
      {"form-error", ConsentMode::FormError},
  };
  for (const auto& [name, mode] : modes) {
    if (text != name) continue;
    out.mode = mode;
    return true;
  }
  return false;
}

}  // namespace

// The defaults and ranges quoted here are plain text, tied to nothing in the parser: a change to
// an option has to be made in both places.
std::string UsageText() {
  return "usage: blockfuze [options]\n"
         "  --headless           run without a window\n"
         "  --frames N           run N frames (1/60 s each when headless), then quit\n"
         "  --screenshot FILE    write the last frame as PNG (with --frames or --script)\n"
         "  --size WxH           window or screen size in pixels (default 540x960)\n"
         "  --data DIR           the app's data folder, holding LevelDatas/\n"
         "  --assets DIR         the data assets folder\n"
         "  --prefs FILE         the preference file to use\n"
         "  --memory-prefs       keep preferences in memory only (default when headless)\n"
         "  --pref KEY=VALUE     set an integer preference before the game starts (repeatable)\n"
         "  --seed N             seed the global random generator\n"
         "  --script FILE        play the commands of FILE headless ('-': standard input)\n"
         "  --record FILE        write the session as a script that replays it frame for frame\n"
         "  --capture-audio FILE headless: write the run's mixed sound as a WAV file and report its peak\n"
         "                       level and clipped samples on standard error\n"
         "  --level-maker        show the level-export button\n"
         "  --showcase           show the platform showcase instead of the game\n"
         "  --studio [FILE]      design a level in the level studio (FILE: the level file to open and save)\n"
         "  --check-levels DIR   check the level files of data folder DIR, then exit\n"
         "  --bot LEVEL          play stored level LEVEL with the level bot headless, then exit\n"
         "  --games N            how many games the bot plays (default 100; game i uses seed + i)\n"
         "  --jobs N             how many worker processes the bot plays them in (default: all cores)\n"
         "  --replay-check K     replay the bot's first K games through the game scene and stop at a difference\n"
         "  --boosters           the bot presses the boosters and the fail panels' offers where a player would\n"
         "  --measure            with --bot: measure the level without and with boosters on threads, timed\n"
         "  --bot-report DIR     measure every stored level (--games in each mode) into DIR/levels.csv and\n"
         "                       DIR/difficulty.svg, then exit\n"
         "  --social MODE        how the social SDK starts: already, delay=S (seconds) or fail\n"
         "                       (default: initialised 0.3 s after the app asks)\n"
         "  --ads KEY=VALUE,...  the simulated ads: latency=S (default 0.8), fill=FRACTION (default 1),\n"
         "                       init=ok|nostatus, load=ok|fail, show=ok|fail\n"
         "  --consent MODE       the simulated consent: first-run (default), not-required, obtained,\n"
         "                       update-error or form-error\n"
         "  --vibration yes|no   whether the device can vibrate (headless default yes; a window asks the devices)\n"
         "  --verbose            also print the log's info lines (the launch's reports) on standard error\n"
         "  --version            print the game's version, then exit\n"
         "  --help               show this text\n";
}

// Stops at the first fault. The options read up to that point are still in the result, so a caller
// has to look at `error` before using them.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // Returns a copy of `r` with the error set, so a branch can refuse in one statement.
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  // Records that --games was written at all, which the check after the loop asks about whatever
  // the count is.
  bool gamesGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word, whatever it looks like, and moves `i` onto it so that the loop does not
    // read it as an option. At the end of the line it returns false and leaves `out` alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    // Fresh for each option, so an error message cannot quote the value of an earlier one: when
    // the word is missing it says got ''.
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--memory-prefs") {
      o.memoryPrefs = true;
    } else if (a == "--frames") {
      int n = 0;
      // The order of the tests matters: value() has to fill `v` before ParseNumber reads it.
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a number of frames, 0 or more");
      o.frames = n;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
    } else if (a == "--data") {
      if (!value(o.dataFolder) || o.dataFolder.empty()) return fail("--data needs a folder");
    } else if (a == "--assets") {
      if (!value(o.assetsFolder) || o.assetsFolder.empty()) return fail("--assets needs a folder");
    } else if (a == "--prefs") {
      if (!value(o.prefsFile) || o.prefsFile.empty()) return fail("--prefs needs a file name");
    } else if (a == "--pref") {
      // A missing word and a word without '=' both end up as npos. The split is at the first '=',
      // so "a=3" gives key "a" and 3, while "a=b=3" fails because "b=3" is no integer. An empty
      // key is refused too.
      const auto eq = value(v) ? v.find('=') : std::string::npos;
      int n = 0;
      if (eq == std::string::npos || eq == 0 || !ParseNumber(v.substr(eq + 1), n))
        return fail("--pref needs KEY=VALUE with an integer value, got '" + v + "'");
      // Appended in command-line order; a key given twice stays as two entries.
      o.prefs.emplace_back(v.substr(0, eq), n);
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      // from_chars reads no minus sign into an unsigned type, so "-1" is refused instead of
      // wrapping round to a huge seed.
      if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a non-negative integer");
      o.seed = n;
    } else if (a == "--script") {
      if (!value(o.script) || o.script.empty()) return fail("--script needs a file name, or - for standard input");
      // A script implies headless, which also satisfies the --capture-audio check after the loop.
      o.headless = true;
    } else if (a == "--level-maker") {
      o.levelMaker = true;
    } else if (a == "--studio") {
      // The file is optional: the next word when it is not an option.
      o.studio.emplace();
      // In "--studio --verbose" the file name stays empty and --verbose is read as the next
      // option. For that reason a file name starting with "--" cannot be given here.
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.studio = args[++i];
    } else if (a == "--check-levels") {
      if (!value(o.checkLevels) || o.checkLevels.empty()) return fail("--check-levels needs a data folder");
    } else if (a == "--bot") {
      int n = 0;
      // The game keeps a stored level within this range: a larger one would be
      // brought back to its end, and the bot would name one level and play another.
      if (!value(v) || !ParseNumber(v, n) || n < 1 || n > zu::tarn::game::kMaxStoredLevel)
        return fail("--bot needs a stored level number, 1 to " + std::to_string(zu::tarn::game::kMaxStoredLevel));
      o.bot = n;
    } else if (a == "--games") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 1) return fail("--games needs a number of games, 1 or more");
      o.games = n;
      gamesGiven = true;
    } else if (a == "--jobs") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 1 || n > 1024)
        return fail("--jobs needs a number of worker processes, 1 to 1024");
      o.jobs = n;
    } else if (a == "--replay-check") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--replay-check needs a number of games, 0 or more");
      o.replayCheck = n;
    } else if (a == "--boosters") {
      o.boosters = true;
    } else if (a == "--measure") {
      o.measure = true;
    } else if (a == "--bot-report") {
      if (!value(o.botReport) || o.botReport.empty()) return fail("--bot-report needs a folder");
    } else if (a == "--social") {
      if (!value(v) || !ParseSocial(v, o.social))
        return fail("--social needs already, delay=SECONDS (0 to 3600) or fail, got '" + v + "'");
    } else if (a == "--ads") {
      if (!value(v) || !ParseAds(v, o.ads))
        return fail(
            "--ads needs KEY=VALUE[,KEY=VALUE...] of latency=SECONDS (0 to 3600), fill=FRACTION (0 to 1), "
            "init=ok|nostatus, load=ok|fail, show=ok|fail, got '" +
            v + "'");
    } else if (a == "--consent") {
      if (!value(v) || !ParseConsent(v, o.consent))
        return fail("--consent needs first-run, not-required, obtained, update-error or form-error, got '" + v + "'");
    } else if (a == "--vibration") {
      if (!value(v) || (v != "yes" && v != "no")) return fail("--vibration needs yes or no, got '" + v + "'");
      o.vibration = v == "yes";
    } else if (a == "--record") {
      if (!value(o.record) || o.record.empty()) return fail("--record needs a file name");
    } else if (a == "--capture-audio") {
      if (!value(o.captureAudio) || o.captureAudio.empty()) return fail("--capture-audio needs a file name");
    } else if (a == "--showcase") {
      o.showcase = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--size") {
      // Split at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because
      // "960x2" is not wholly a number. The two sizes stay local until both pass, so width and
      // height are set together or not at all.
      const auto x = value(v) ? v.find('x') : std::string::npos;
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return fail("--size needs WIDTHxHEIGHT in pixels, each 64 to 8192");
      o.width = w;
      o.height = h;
    } else {
      // A stray word that no option took as its value ends here as well.
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  // From here on the options are checked against each other. This has to wait for the whole line:
  // "--games 5 --bot 3" names --games before the option that makes it valid.
  if (!o.screenshot.empty() && !o.frames && o.script.empty())
    return fail("--screenshot needs --frames N or --script FILE");
  const bool report = !o.botReport.empty();
  if (report && o.bot) return fail("--bot-report measures every stored level, not --bot LEVEL");
  if (gamesGiven && !o.bot && !report) return fail("--games needs --bot LEVEL or --bot-report DIR");
  if (o.jobs && !o.bot && !report) return fail("--jobs needs --bot LEVEL or --bot-report DIR");
  if (o.replayCheck && !o.bot) return fail("--replay-check needs --bot LEVEL");
  if (o.boosters && !o.bot) return fail("--boosters needs --bot LEVEL");
  if (o.measure && !o.bot) return fail("--measure needs --bot LEVEL");
  if (o.measure && (o.boosters || o.replayCheck))
    return fail("--measure plays both modes and replays nothing: no --boosters or --replay-check");
  if (o.memoryPrefs && !o.prefsFile.empty()) return fail("--memory-prefs and --prefs exclude each other");
  if (!o.record.empty() && (o.bot || !o.checkLevels.empty()))
    return fail("--record records a game session, not --bot or --check-levels");
  if (!o.captureAudio.empty() && (o.bot || !o.checkLevels.empty()))
    return fail("--capture-audio captures a game session, not --bot or --check-levels");
  if (!o.captureAudio.empty() && !o.headless)
    return fail("--capture-audio needs --headless or --script (a window plays its sound instead)");
  return r;
}

namespace {

// One row of the table below. takesValue makes both functions step over the word after a listed
// option, so a value is not looked up as an option itself.
struct LaunchOption {
  const char* name;
  bool takesValue;
  bool copiedFromTheCommandLine;  // the others are written from what the game runs with
};

// What a recording's launch lines may set: how the session started, never
// where it reads or writes files, nor anything that writes one. (The level
// maker's export button writes a level file of the data folder; the
// preferences a replay starts from stay in memory.)
constexpr LaunchOption kLaunchOptions[] = {
    {"--seed", true, true},  {"--consent", true, true},    {"--ads", true, true},   {"--social", true, true},
    {"--size", true, false}, {"--vibration", true, false}, {"--pref", true, false},
};

// Gives a pointer into the constant table, which stays valid for the whole run, or null for a name
// the table does not list.
const LaunchOption* FindLaunchOption(const std::string& name) {
  for (const LaunchOption& option : kLaunchOptions)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

// Returns the first complaint, or an empty string when the words are acceptable. Only the names
// and the presence of a value are checked: "--size" followed by any word passes, since the value
// is not parsed here.
std::string CheckLaunchOptions(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const LaunchOption* option = FindLaunchOption(args[i]);
    if (!option) return "'" + args[i] + "' cannot be set by a script's launch line";
    // The increment is part of the test. With "--seed" alone, `i` goes from 0 to 1, which is the
    // size, so args[i - 1] is the option to name. Otherwise `i` now rests on the value and the
    // loop steps past it.
    if (option->takesValue && ++i >= args.size()) return args[i - 1] + " needs a value";
  }
  return {};
}

// Unlisted options are dropped without an error, unlike in CheckLaunchOptions. For example
// "--headless --seed 7 --size 540x960" gives "--seed 7": --headless is not in the table, and
// --size is listed but not marked as copied.
std::vector<std::string> LaunchOptionsToRecord(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const LaunchOption* option = FindLaunchOption(args[i]);
    // False for a null option or when the line ends after the name, so args[i + 1] below is read
    // only when it exists.
    const bool hasValue = option && option->takesValue && i + 1 < args.size();
    if (option && option->copiedFromTheCommandLine) {
      out.push_back(args[i]);
      if (hasValue) out.push_back(args[i + 1]);
    }
    // The value is skipped even when its option was not copied; otherwise the "540x960" of --size
    // would be looked up as an option.
    if (hasValue) ++i;
  }
  return out;
}

}  // namespace blockfuze::app
