// A preference write that fails is shown to the player until one succeeds.
#include "game/ui/save_problem_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/faulty_file_layer.h"
#include "engine/services/temp_folder.h"
#include "engine/ui/text.h"
#include "game/support/game_harness.h"

namespace {

using blockfuze::testing::GameHarness;
using testing_support::FaultyFileLayer;
using testing_support::FileOp;

TEST(SaveProblemNotice, AFailedSaveIsShownWithItsCauseUntilTheRetryGoesThrough) {
  testing_support::TempFolder folder;
  auto files = std::make_shared<FaultyFileLayer>();
  GameHarness game;
  game.UsePreferences(engine::Preferences::OpenFile(folder / "prefs.json", files));
  game.SetPref("Tutorial", 5);
  game.StartInLevel();
  const SaveProblemNotice* notice = game.runtime().world().FindFirstObjectOfType<SaveProblemNotice>();
  ASSERT_NE(notice, nullptr);
  engine::GameObject* strip = notice->strip.get();
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->activeSelf());

  files->Fail(FileOp::Rename, 3);
  game.runtime().prefs().SetInt("Level", 4);
  game.Frames(2);  // the write fails at the end of a frame; the next frame shows it
  EXPECT_TRUE(strip->activeSelf());
  const std::string& text = notice->message->text;
  EXPECT_EQ(text.rfind("Progress could not be saved (rename: ", 0), 0u) << text;

  game.Frames(3);  // the third retry goes through
  EXPECT_FALSE(strip->activeSelf());
  EXPECT_EQ(engine::Preferences::OpenFile(folder / "prefs.json")->GetInt("Level"), 4);
}

}  // namespace
