#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace blockfuze::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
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
    double seconds = 0;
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

}  // namespace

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
         "  --level-maker        show the level-export button\n"
         "  --showcase           show the platform showcase instead of the game\n"
         "  --check-levels DIR   check the level files of data folder DIR, then exit\n"
         "  --bot LEVEL          play stored level LEVEL with the level bot headless, then exit\n"
         "  --games N            how many games the bot plays (default 100; game i uses seed + i)\n"
         "  --social MODE        how the social SDK starts: already, delay=S (seconds) or fail\n"
         "                       (default: initialised 0.3 s after the app asks)\n"
         "  --vibration yes|no   whether the device can vibrate (headless default yes; a window asks the devices)\n"
         "  --help               show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  bool gamesGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--memory-prefs") {
      o.memoryPrefs = true;
    } else if (a == "--frames") {
      int n = 0;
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
      const auto eq = value(v) ? v.find('=') : std::string::npos;
      int n = 0;
      if (eq == std::string::npos || eq == 0 || !ParseNumber(v.substr(eq + 1), n))
        return fail("--pref needs KEY=VALUE with an integer value, got '" + v + "'");
      o.prefs.emplace_back(v.substr(0, eq), n);
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a non-negative integer");
      o.seed = n;
    } else if (a == "--script") {
      if (!value(o.script) || o.script.empty()) return fail("--script needs a file name, or - for standard input");
      o.headless = true;
    } else if (a == "--level-maker") {
      o.levelMaker = true;
    } else if (a == "--check-levels") {
      if (!value(o.checkLevels) || o.checkLevels.empty()) return fail("--check-levels needs a data folder");
    } else if (a == "--bot") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 1) return fail("--bot needs a stored level number, 1 or more");
      o.bot = n;
    } else if (a == "--games") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 1) return fail("--games needs a number of games, 1 or more");
      o.games = n;
      gamesGiven = true;
    } else if (a == "--social") {
      if (!value(v) || !ParseSocial(v, o.social))
        return fail("--social needs already, delay=SECONDS (0 to 3600) or fail, got '" + v + "'");
    } else if (a == "--vibration") {
      if (!value(v) || (v != "yes" && v != "no")) return fail("--vibration needs yes or no, got '" + v + "'");
      o.vibration = v == "yes";
    } else if (a == "--showcase") {
      o.showcase = true;
    } else if (a == "--size") {
      const auto x = value(v) ? v.find('x') : std::string::npos;
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return fail("--size needs WIDTHxHEIGHT in pixels, each 64 to 8192");
      o.width = w;
      o.height = h;
    } else {
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  if (!o.screenshot.empty() && !o.frames && o.script.empty())
    return fail("--screenshot needs --frames N or --script FILE");
  if (gamesGiven && !o.bot) return fail("--games needs --bot LEVEL");
  if (o.memoryPrefs && !o.prefsFile.empty()) return fail("--memory-prefs and --prefs exclude each other");
  return r;
}

}  // namespace blockfuze::app
