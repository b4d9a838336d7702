#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/simulated_ads.h"
#include "engine/services/simulated_consent.h"
#include "engine/services/social_sdk.h"

namespace blockfuze::app {

struct Options {
  bool headless = false;
  std::optional<int> frames;                       // run this many frames, then quit
  std::string screenshot;                          // PNG written after the last frame
  std::string dataFolder;                          // holds LevelDatas/
  std::string assetsFolder;                        // data assets: tables, fonts, images
  std::string prefsFile;                           // preference file; empty: the default place
  bool memoryPrefs = false;                        // keep preferences in memory only
  std::vector<std::pair<std::string, int>> prefs;  // --pref KEY=VALUE, in order
  std::optional<std::uint64_t> seed;               // seeds the global random generator
  std::string script;                              // --script FILE ("-": standard input); runs headless
  std::string record;                              // --record FILE: the session, as a replayable script
  std::string captureAudio;                        // --capture-audio FILE: the run's sound as WAV (headless)
  bool levelMaker = false;                         // shows the level-export button
  bool showcase = false;                           // scene 1 shows the platform showcase
  std::optional<std::string> studio;               // --studio [FILE]: the level studio (FILE may be empty)
  std::string checkLevels;                         // --check-levels DIR: check the level files, then exit
  std::optional<int> bot;                          // --bot LEVEL: play the stored level with the level bot, then exit
  int games = 100;                                 // --games N: how many games the bot plays
  std::optional<int> jobs;                         // --jobs N: worker processes of the bot; unset: all cores
  int replayCheck = 0;                             // --replay-check K: games the bot replays through the scene
  bool boosters = false;                           // --boosters: the bot presses boosters and offers
  bool measure = false;                            // --measure: the bot's level measured in both modes on threads
  std::string botReport;                           // --bot-report DIR: every stored level measured, as CSV and SVG
  engine::SocialSdkSettings social;                // --social already|delay=S|fail
  engine::AdsSimulation ads;                       // --ads KEY=VALUE[,KEY=VALUE...]
  engine::ConsentSimulation consent;               // --consent MODE
  std::optional<bool> vibration;                   // --vibration yes|no; unset: yes headless, the devices in a window
  int width = 540;
  int height = 960;
  bool verbose = false;  // --verbose: the log's info lines on standard error too
  bool help = false;
  bool version = false;  // --version: print the game's version, then exit
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

// Why a script's launch line cannot be taken (an option it may not set, a
// value missing); empty when it can. What is taken is parsed as if it came
// after the command line.
std::string CheckLaunchOptions(const std::vector<std::string>& args);
// Of the command line, the options a recording's launch line repeats as
// given (the seed and the simulated services); the screen size, the
// vibration answer and the preferences are written as the game has them.
std::vector<std::string> LaunchOptionsToRecord(const std::vector<std::string>& args);

}  // namespace blockfuze::app
