// Which clip and which source each sound type plays, and the clips being
// real built-in sounds.
#include "game/ui/sound_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "game/ui/haptic_manager.h"
#include "game/ui/sound_clips.h"

namespace {

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    sound = &world.CreateObject("SoundManager").AddComponent<SoundManager>();
    // The two sources sit on objects with different names, because a play record names its source
    // by the object and the tests tell them apart by that.
    sound->_audioSource = &world.CreateObject("Effects").AddComponent<engine::AudioSource>();
    sound->_goalSource = &world.CreateObject("Goal").AddComponent<engine::AudioSource>();
    // The clips are ordered by sound type: the clip at index i belongs to the type whose value is
    // i.
    sound->_audioClips = LoadSoundClips(rt.audio());
    rt.StepFrames(1);
  }

  // Must stay declared above world, which binds to it: members are initialised in declaration
  // order, and both are ready before the constructor's body uses them.
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, nullptr};
  engine::World& world = rt.world();
  SoundManager* sound = nullptr;
};

TEST_F(SoundTest, EveryTypePlaysItsOwnClipAndOnlyTheGoalSoundUsesTheGoalSource) {
  // The loop covers just the types listed here, so a new sound type needs a row of its own.
  const struct {
    SoundTypes type;
    const char* clip;
  } cases[] = {
      {SoundTypes::Match, "match"},
      {SoundTypes::Fuze, "fuze"},
      {SoundTypes::Success, "success"},
      {SoundTypes::Fail, "fail"},
      {SoundTypes::FingerDown, "finger_down"},
      {SoundTypes::FingerUp, "finger_up"},
      {SoundTypes::Snap, "snap"},
      {SoundTypes::LevelEnd, "level_end"},
      {SoundTypes::Stuck, "stuck"},
      {SoundTypes::CheckGoal, "check_goal"},
      {SoundTypes::Refuse, "refuse"},
      {SoundTypes::ButtonClick, "button_click"},
      {SoundTypes::Hammer, "hammer"},
      {SoundTypes::PanelOpen, "panel_open"},
  };
  for (const auto& c : cases) {
    sound->PlaySound(c.type);
    // Emptied on each pass, so the count of one holds for this type alone and not for those played
    // before it.
    const auto plays = rt.audio().TakeRecords();
    ASSERT_EQ(plays.size(), 1u) << SoundTypeName(c.type);
    EXPECT_EQ(plays[0].clip, c.clip);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_EQ(plays[0].source, c.type == SoundTypes::CheckGoal ? "Goal" : "Effects") << c.clip;
    // The way back from clip name to type has to agree with the way there, so a clip name shared
    // by two types would fail here.
    EXPECT_EQ(SoundTypeOfClip(c.clip), c.type);
  }
  // A name that belongs to no sound type gives nullopt, not some default type.
  EXPECT_EQ(SoundTypeOfClip("music"), std::nullopt);
}

TEST_F(SoundTest, EverySoundTypeHasABuiltInClip) {
  const auto clips = LoadSoundClips(rt.audio());
  // Stops the test on a wrong size before the loop indexes the list by type.
  ASSERT_EQ(clips.size(), static_cast<std::size_t>(kSoundTypeCount));
  for (int i = 0; i < kSoundTypeCount; ++i) {
    ASSERT_NE(clips[i], nullptr) << SoundTypeName(static_cast<SoundTypes>(i));
    EXPECT_GT(clips[i]->frames(), 0u);
  }
  EXPECT_NE(rt.audio().Clip(std::string(kMusicClipName)), nullptr);
}

TEST_F(SoundTest, OverlappingPlaysAllCountAndAMutedSourceStillPlays) {
  sound->_audioSource->SetMute(true);
  // All five start without a frame in between, so each must be recorded even though the earlier
  // ones have had no time to end.
  for (int i = 0; i < 5; ++i) sound->PlaySound(SoundTypes::Match);
  const auto plays = rt.audio().TakeRecords();
  ASSERT_EQ(plays.size(), 5u);
  for (const auto& p : plays) EXPECT_TRUE(p.muted);
}

TEST_F(SoundTest, APresetReachesTheHapticsFacilityEvenWhenItIsSwitchedOff) {
  HapticManager haptics(rt.haptics());
  rt.haptics().SetEnabled(false);
  haptics.Haptic(engine::HapticPreset::MediumImpact);
  const auto records = rt.haptics().TakeRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].preset, engine::HapticPreset::MediumImpact);
  // The request is recorded with played false, which tells a preset held back by the switch from
  // one that never arrived.
  EXPECT_FALSE(records[0].played);
}

}  // namespace
