// The capture output: the game's sound written to a WAV file in game time,
// every clip ready at its first play, and what it wrote measured.
#include "engine/audio/capture_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/audio/wav_writer.h"
#include "engine/runtime/runtime.h"

namespace {

namespace fs = std::filesystem;
using audio_test::ConstantClip;

// Gives each test a folder of its own under the system's temporary directory, and Path() builds
// file names inside it. The folder goes away in TearDown, which runs after the test body's
// captures and writers have been destroyed.
class AudioCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = "blockfuze_capture_";
    // The process id and the test's name together keep test processes running side by side from
    // sharing, or deleting, each other's files.
    name += std::to_string(::getpid());
    name += '_';
    name += ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = fs::temp_directory_path() / name;
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
};

TEST_F(AudioCapture, WritesTheMixInGameTime) {
  engine::Status status = engine::Status::Done();
  // Open returns null on failure and puts the reason in status, which is why the assertion prints
  // it.
  auto capture = engine::CaptureOutput::Open(Path("run.wav"), status);
  ASSERT_NE(capture, nullptr) << status.error;
  {
    // The runtime lives in an inner block while the capture is declared outside, so the output
    // outlives the audio that uses it and its summary can be read afterwards.
    engine::Runtime rt({}, nullptr, nullptr);
    rt.audio().SetOutput(capture.get());
    EXPECT_TRUE(rt.audio().hasOutput());
    auto& source = rt.world().CreateObject("Sounds").AddComponent<engine::AudioSource>();
    // 441 frames at 44100 a second are 10 ms of sound, leaving the rest of the second silent.
    source.PlayOneShot(ConstantClip("tick", 0.5f, 441));
    rt.StepFrames(60);  // one second of frames of 1/60 s: 735 sample frames each
    rt.audio().SetOutput(nullptr);
  }
  // Samples are counted over both channels, so one second of stereo is 88200.
  EXPECT_EQ(capture->summary().samples, 2u * 44100);
  EXPECT_DOUBLE_EQ(capture->summary().seconds, 1.0);
  EXPECT_FLOAT_EQ(capture->summary().peak, 0.5f);
  EXPECT_EQ(capture->summary().clipped, 0u);
  // The file is finished before it is read back below.
  status = capture->Finish();
  ASSERT_TRUE(status.ok) << status.error;

  const auto clip = engine::LoadWavFile(Path("run.wav"), "run");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 2);
  ASSERT_EQ(clip->frames(), 44100u);
  // Played before the first frame: heard from the file's first sample.
  for (std::size_t f = 0; f < 441; ++f) ASSERT_EQ(clip->samples[2 * f + 1], 0.5f) << f;
  // The tone was checked on the right channel and the silence is checked on the left. Exact
  // comparison works because the file stores the samples as floats.
  for (std::size_t f = 441; f < 44100; ++f) ASSERT_EQ(clip->samples[2 * f], 0.0f) << f;
}

// A frame of 0.0123 s is about 542.43 sample frames. Dropping the fraction each time would lose
// some 430 over 1000 frames, far outside the tolerance of one.
TEST_F(AudioCapture, FramesThatAreNotWholeSamplesCarryTheRemainderOn) {
  engine::Status status = engine::Status::Done();
  auto capture = engine::CaptureOutput::Open(Path("odd.wav"), status);
  ASSERT_NE(capture, nullptr) << status.error;
  engine::Runtime rt({}, nullptr, nullptr);
  rt.audio().SetOutput(capture.get());
  for (int i = 0; i < 1000; ++i) rt.Frame(0.0123f);
  rt.audio().SetOutput(nullptr);
  // Widens the float that was really passed in; the double 0.0123 differs slightly and would add
  // an error of its own.
  const double seconds = 1000 * static_cast<double>(0.0123f);
  EXPECT_NEAR(static_cast<double>(capture->summary().samples / 2), seconds * 44100, 1.0);
}

TEST_F(AudioCapture, ALongClipIsReadyAtItsFirstPlay) {
  engine::Status status = engine::Status::Done();
  auto capture = engine::CaptureOutput::Open(Path("music.wav"), status);
  ASSERT_NE(capture, nullptr) << status.error;
  engine::Runtime rt({}, nullptr, nullptr);
  rt.audio().SetOutput(capture.get());
  // Three seconds long: a device's output would let it start late.
  const auto music = std::make_shared<const engine::AudioClip>(
      "long", 1, 3 * 44100, [](auto) { return std::vector<float>(3 * 44100, 0.25f); });
  auto& source = rt.world().CreateObject("Music").AddComponent<engine::AudioSource>();
  source.SetClip(music);
  source.Play();
  // Asks ready(), which only looks. Indexing the samples would make them on the spot and hide a
  // clip that was late.
  EXPECT_NE(music->samples.ready(), nullptr) << "made before the play returned";
  rt.StepFrames(2);
  rt.audio().SetOutput(nullptr);
  EXPECT_FLOAT_EQ(capture->summary().peak, 0.25f);
}

// The parent folders do not exist and Open does not create them, so it must report the failure
// instead of returning a capture.
TEST_F(AudioCapture, AFileThatCannotBeMadeIsRefused) {
  engine::Status status = engine::Status::Done();
  EXPECT_EQ(engine::CaptureOutput::Open(Path("no/such/folder/x.wav"), status), nullptr);
  EXPECT_FALSE(status.ok);
  EXPECT_NE(status.error.find("cannot write"), std::string::npos) << status.error;
}

TEST_F(AudioCapture, TheWriterMakesAFileTheReaderPlays) {
  engine::WavWriter writer;
  engine::Status status = writer.Open(Path("mono.wav"), 1);
  ASSERT_TRUE(status.ok) << status.error;
  const float samples[] = {0.0f, 0.25f, -0.5f, 1.0f, -1.0f};
  writer.Append(samples, 2);
  // Continues at the third value, so the five samples arrive in two uneven pieces and must join
  // without a gap. In mono a frame is one sample, hence five frames.
  writer.Append(samples + 2, 3);
  EXPECT_EQ(writer.frames(), 5u);
  status = writer.Close();
  ASSERT_TRUE(status.ok) << status.error;
  // Each sample takes 4 bytes, so the five add 20 to the 58 bytes around them, 78 in all.
  EXPECT_EQ(fs::file_size(Path("mono.wav")), 58u + 5 * 4);
  const auto clip = engine::LoadWavFile(Path("mono.wav"), "mono");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 1);
  ASSERT_EQ(clip->frames(), 5u);
  // The values include both ends of the range, 1 and -1, and must come back exactly, neither
  // clipped nor rounded.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(clip->samples[i], samples[i]);
}

}  // namespace
