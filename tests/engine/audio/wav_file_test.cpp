// WAV files: the formats that play, resampling to the mixer's rate, and files
// that are refused with one warning instead of playing noise.
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio.h"
#include "engine/audio/clip_synth.h"
#include "engine/runtime/runtime.h"

namespace {

using audio_test::WarningCapture;
using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of v, low byte first as WAV files store numbers: 0x1234 becomes 34 12.
// Higher bits are dropped, which Put32 relies on when it splits its value.
void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so 44100 (0x0000AC44) becomes 44 AC 00 00.
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Byte by byte: GCC 12 warns falsely (-Wstringop-overflow) on inserting the four at -O2 and above.
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
// The size field counts the body without its padding. An odd body gets one zero byte after it so
// that the next chunk starts at an even offset: three bytes are written as size 3 and four bytes.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
  PutTag(b, tag);
  Put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}

// Describes a WAV file to build. The defaults give 16-bit mono PCM at 44100 Hz, so a test names
// only what differs. Designated initializers must follow the order of declaration, so moving a
// field can break the cases below.
struct Wav {
  // 1 is integer PCM and 3 is floating point, as in the WAV format.
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  bool extensible = false;
  bool oddChunkFirst = false;  // an odd-sized chunk before "fmt ", padded
  Bytes data{};

  // Builds the chunks first, because the RIFF header needs their total size. That size counts from
  // "WAVE" on and leaves out the eight bytes of the "RIFF" tag and the size itself.
  Bytes Build() const {
    Bytes fmt;
    // An extensible file puts 0xFFFE here and carries its real format in the extension below.
    Put16(fmt, extensible ? 0xFFFE : format);
    Put16(fmt, channels);
    Put32(fmt, rate);
    // Bytes per second, then bytes per frame: 88200 and 2 for the defaults, with 4 bytes per frame
    // in 16-bit stereo.
    Put32(fmt, rate * channels * bits / 8);
    Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(fmt, bits);
    if (extensible) {
      // The extension's length: 2 bytes of valid bits, 4 of channel mask and a 16-byte subformat,
      // whose first two bytes hold the real format. The other 14 are left zero here.
      Put16(fmt, 22);
      Put16(fmt, bits);
      Put32(fmt, 0);
      Put16(fmt, format);
      for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    Bytes body;
    PutTag(body, "WAVE");
    // A reader that skips three bytes instead of four would miss the "fmt " chunk that follows.
    if (oddChunkFirst) PutChunk(body, "LIST", {1, 2, 3});
    PutChunk(body, "fmt ", fmt);
    PutChunk(body, "data", data);
    Bytes file;
    PutTag(file, "RIFF");
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
  }
};

// Negative values go through int16_t to keep their two's complement bits: -32768 is written as 00
// 80.
Bytes Pcm16(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  return b;
}
// Copies each float's bits unchanged, so 0.25 (0x3E800000) is written as 00 00 80 3E.
Bytes Float32(std::initializer_list<float> values) {
  Bytes b;
  for (float v : values) {
    std::uint32_t raw;
    std::memcpy(&raw, &v, sizeof raw);
    Put32(b, raw);
  }
  return b;
}

TEST(AudioWav, DecodesTheFormatsThatPlay) {
  struct Case {
    const char* name;
    Bytes file;
    int channels;
    std::vector<float> samples;
  };
  // Each file built apart and the cases added one by one: GCC 12 warns
  // falsely (-Wmaybe-uninitialized) at -O3 on a list of cases that each hold
  // a Wav made in place.
  std::vector<Case> cases;
  const auto add = [&cases](const char* name, const Wav& wav, int channels, std::vector<float> samples) {
    cases.push_back({name, wav.Build(), channels, std::move(samples)});
  };
  // Samples are scaled by 1 / 32768, so -32768 gives exactly -1 while 32767 stays just short of 1.
  add("16-bit mono", {.data = Pcm16({0, 16384, -32768, 32767})}, 1, {0, 0.5f, -1, 32767 / 32768.0f});
  add("16-bit stereo", {.channels = 2, .data = Pcm16({16384, -16384, 0, 8192})}, 2, {0.5f, -0.5f, 0, 0.25f});
  add("float mono", {.format = 3, .bits = 32, .data = Float32({0.25f, -0.5f})}, 1, {0.25f, -0.5f});
  add("extensible 16-bit", {.extensible = true, .data = Pcm16({8192, -8192})}, 1, {0.25f, -0.25f});
  add("padded chunk before the format", {.oddChunkFirst = true, .data = Pcm16({16384})}, 1, {0.5f});
  // Three values make one whole stereo frame and a left sample without its right.
  add("a trailing half frame is dropped", {.channels = 2, .data = Pcm16({16384, 16384, 8192})}, 2, {0.5f, 0.5f});
  // At half the mixer's rate each gap between two samples gains their midpoint: 0, 16384, -16384
  // becomes 0, 0.25, 0.5, 0, -0.5. Nothing follows the last sample, so three frames give five, not
  // six.
  add("22050 Hz is resampled", {.rate = 22050, .data = Pcm16({0, 16384, -16384})}, 1, {0, 0.25f, 0.5f, 0, -0.5f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = engine::DecodeWav(c.file, "sound");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "sound");
    EXPECT_EQ(clip->channels, c.channels);
    ASSERT_EQ(clip->samples.size(), c.samples.size());
    for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(clip->samples[i], c.samples[i], 1e-4) << i;
  }
}

TEST(AudioWav, RefusesWhatItCannotPlayWithOneWarning) {
  Bytes truncated = Wav{.data = Pcm16({1, 2, 3, 4})}.Build();
  // The data chunk still declares 8 bytes, but only 5 are left.
  truncated.erase(truncated.end() - 3, truncated.end());  // (resize trips a false GCC 12 warning)
  Bytes noData;
  PutTag(noData, "RIFF");
  // The size covers just the "WAVE" tag, so the header is consistent and the missing chunks are
  // the fault.
  Put32(noData, 4);
  PutTag(noData, "WAVE");
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", Bytes(64, 'x')},
      {"no chunks", noData},
      {"24-bit", Wav{.bits = 24, .data = Bytes(6, 0)}.Build()},
      {"8-bit", Wav{.bits = 8, .data = Bytes(6, 0)}.Build()},
      {"three channels", Wav{.channels = 3, .data = Pcm16({0, 0, 0})}.Build()},
      {"sample rate 0", Wav{.rate = 0, .data = Pcm16({0})}.Build()},
      {"no samples", Wav{.data = {}}.Build()},
      {"chunk past the end", truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so one case's warning is not counted in the next.
    WarningCapture warnings;
    EXPECT_EQ(engine::DecodeWav(c.bytes, "sound"), nullptr);
    EXPECT_EQ(warnings.lines.size(), 1u);
  }
  WarningCapture warnings;
  EXPECT_EQ(engine::LoadWavFile("/no/such/file.wav", "sound"), nullptr);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

// Clips by name: a recording in the assets folder wins over the built-in sound.
class AudioClipLibrary : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, which keeps the tests of this fixture out of
  // each other's files. The "sounds" folder is made here because Write opens files in it and an
  // ofstream does not create folders.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("blockfuze_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "sounds");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before a runtime looks for it.
  void Write(const std::string& file, const Bytes& bytes) {
    std::ofstream(folder / "sounds" / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  engine::RuntimeOptions Options() const {
    engine::RuntimeOptions o;
    o.assetsFolder = folder.string();
    return o;
  }
  std::filesystem::path folder;
};

TEST_F(AudioClipLibrary, SharesOneClipPerNameAndWarnsOnceForUnknownNames) {
  engine::Runtime rt{Options(), nullptr, nullptr};
  const auto match = rt.audio().Clip("match");
  ASSERT_NE(match, nullptr);
  // Compares pointers: a second request returns the very same clip, not an equal copy.
  EXPECT_EQ(rt.audio().Clip("match"), match);
  WarningCapture warnings;
  EXPECT_EQ(rt.audio().Clip("explosion"), nullptr);
  // The unknown name fails again, but without a second warning.
  EXPECT_EQ(rt.audio().Clip("explosion"), nullptr);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(AudioClipLibrary, ARecordingInTheAssetsReplacesTheBuiltInSound) {
  Write("match.wav", Wav{.data = Pcm16({100, 200, 300})}.Build());
  Write("snap.wav", Bytes(40, 'x'));  // broken: the built-in one plays instead
  engine::Runtime rt{Options(), nullptr, nullptr};
  const auto match = rt.audio().Clip("match");
  ASSERT_NE(match, nullptr);
  // Three frames can only be the recording written above.
  EXPECT_EQ(match->frames(), 3u);
  EXPECT_EQ(match->name, "match");

  // Capturing starts just before the request, so the one warning counted comes from looking up the
  // broken file.
  WarningCapture warnings;
  const auto snap = rt.audio().Clip("snap");
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->samples, engine::SynthesizeClip("snap")->samples);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

}  // namespace
