// Without an output: every play is recorded for tests and scripted play, no
// voice is kept, plays that cannot happen are refused, and a source set to
// play on awake starts its clip by itself.
#include <gtest/gtest.h>

#include <functional>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "engine/services/feedback_sequence.h"

namespace {

using audio_test::ConstantClip;
using audio_test::WarningCapture;
using engine::AudioSource;

// No test here connects an output, so what was played is read back from the audio's records and
// from isPlaying(). Each test has a runtime of its own, which means the records start empty and
// exact counts can be checked.
class AudioRecords : public ::testing::Test {
 protected:
  // The returned reference points into the runtime's world, so it is good only while rt and the
  // object live.
  AudioSource& MakeSource(const std::string& name) { return rt.world().CreateObject(name).AddComponent<AudioSource>(); }
  engine::Runtime rt{{}, nullptr, nullptr};
  // Bound to a part of rt, so it must stay declared after it.
  engine::Audio& audio = rt.audio();
};

TEST_F(AudioRecords, EveryPlayIsRecordedInOrderWithItsSource) {
  auto& sounds = MakeSource("Sounds");
  auto& goal = MakeSource("Goal");
  auto& music = MakeSource("Music");
  music.SetClip(ConstantClip("music", 0.1f, 100));
  music.SetLoop(true);
  music.SetMute(true);

  const auto match = ConstantClip("match", 0.1f, 100);
  sounds.PlayOneShot(match);
  sounds.PlayOneShot(match);
  // Takes a number from the same sequence the records are stamped with. Drawn between the second
  // and third play, it must fall between their numbers, which lets plays be ordered against other
  // kinds of feedback.
  const auto between = engine::NextFeedbackSequence();
  goal.PlayOneShot(ConstantClip("check_goal", 0.1f, 100));
  // Play() uses the source's own clip and is recorded as not a one-shot. Muting does not suppress
  // the record, it only marks it.
  music.Play();

  const auto& r = audio.records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].clip, "match");
  EXPECT_EQ(r[0].source, "Sounds");
  EXPECT_EQ(r[1].clip, "match");
  EXPECT_EQ(r[2].clip, "check_goal");
  EXPECT_EQ(r[2].source, "Goal");
  EXPECT_EQ(r[3].clip, "music");
  EXPECT_EQ(r[3].source, "Music");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(r[i].oneShot);
    EXPECT_FALSE(r[i].muted);
  }
  EXPECT_FALSE(r[3].oneShot);
  EXPECT_TRUE(r[3].muted);
  EXPECT_LT(r[0].sequence, r[1].sequence);
  EXPECT_LT(r[1].sequence, between);
  EXPECT_GT(r[2].sequence, between);
  EXPECT_LT(r[2].sequence, r[3].sequence);

  // Taking the records hands them over and leaves the list empty, so a later take sees only newer
  // plays.
  const auto taken = audio.TakeRecords();
  EXPECT_EQ(taken.size(), 4u);
  EXPECT_TRUE(audio.records().empty());
}

// The 52 records are the music, the jingle and the 50 one-shots. The jingle's clip holds half a
// second, so it is over after one second of game time even though no voice ever played it, while
// the looping music has no end of its own.
TEST_F(AudioRecords, HeadlessKeepsNoVoicesButKnowsWhatPlays) {
  auto& music = MakeSource("Music");
  music.SetClip(ConstantClip("music", 0.1f, engine::kAudioSampleRate));  // one second
  music.SetLoop(true);
  music.Play();
  auto& jingle = MakeSource("Jingle");
  jingle.SetClip(ConstantClip("success", 0.1f, engine::kAudioSampleRate / 2));
  jingle.Play();
  for (int i = 0; i < 50; ++i) jingle.PlayOneShot(ConstantClip("match", 0.1f, 100));

  EXPECT_FALSE(audio.hasOutput());
  EXPECT_EQ(audio.voiceCount(), 0u);
  EXPECT_EQ(audio.records().size(), 52u);
  EXPECT_TRUE(jingle.isPlaying());
  rt.StepSeconds(1);
  EXPECT_FALSE(jingle.isPlaying()) << "a single play lasts its clip's length";
  rt.StepSeconds(5);
  EXPECT_TRUE(music.isPlaying()) << "a loop plays until stopped";
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioRecords, PlaysThatCannotHappenAreRefusedWithOneWarning) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> play;
  };
  // Two of the cases capture this clip by reference, so it has to outlive the table.
  const auto clip = ConstantClip("match", 0.1f, 100);
  const Case cases[] = {
      {"one-shot without a clip", [](AudioSource& s) { s.PlayOneShot(nullptr); }},
      {"play without a clip", [](AudioSource& s) { s.Play(); }},
      {"disabled source",
       [&clip](AudioSource& s) {
         s.SetEnabled(false);
         s.PlayOneShot(clip);
       }},
      {"inactive object",
       [&clip](AudioSource& s) {
         s.gameObject().SetActive(false);
         // The clip is set so that the inactive object is the only reason left to refuse the play.
         s.SetClip(clip);
         s.Play();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& source = MakeSource("Sounds");
    // Made anew for each case and after the source, so the count covers only the refused play. The
    // records need no clearing between cases, because a refused play adds none.
    WarningCapture warnings;
    c.play(source);
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(audio.records().empty());
    EXPECT_FALSE(source.isPlaying());
  }
}

// The first start waits for a frame, which leaves time to set the clip and the loop after the
// component is added. Reactivating the object plays again at once: the second record is there
// without another frame.
TEST_F(AudioRecords, PlayOnAwakeStartsWhenTheSourceStartsAndWhenEnabledAgain) {
  auto& music = MakeSource("Music");
  music.SetClip(ConstantClip("music", 0.1f, 100));
  music.SetLoop(true);
  music.SetPlayOnAwake(true);
  EXPECT_TRUE(audio.records().empty()) << "settings come after the component is made";
  rt.StepFrames(1);
  ASSERT_EQ(audio.records().size(), 1u);
  EXPECT_TRUE(music.isPlaying());

  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.isPlaying());
  music.gameObject().SetActive(true);
  EXPECT_EQ(audio.records().size(), 2u);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioRecords, RecordsStayBoundedInLongRuns) {
  auto& sounds = MakeSource("Sounds");
  const auto clip = ConstantClip("match", 0.1f, 10);
  // Goes 10 plays past the limit, enough to force old records out.
  for (std::size_t i = 0; i < engine::Audio::kMaxRecords + 10; ++i) sounds.PlayOneShot(clip);
  EXPECT_LE(audio.records().size(), engine::Audio::kMaxRecords);
  // The lower bound leaves room for dropping old records in batches, but not for throwing away
  // more than half of the limit at once.
  EXPECT_GE(audio.records().size(), engine::Audio::kMaxRecords / 2);
}

}  // namespace
