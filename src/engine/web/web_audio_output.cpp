#include "engine/web/web_audio_output.h"

#include <emscripten.h>

#include <cstddef>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

Audio* pulling = nullptr;      // the page has one output and one thread
std::vector<float> mixBuffer;  // interleaved stereo, handed to the page

constexpr int kFramesPerPull = 2048;  // about 46 ms at 44.1 kHz: no gaps on a busy phone

// clang-format off
EM_JS(int, bf_audio_open, (int sampleRate, int frames), {
  var AC = window["AudioContext"] || window["webkitAudioContext"];
  if (!AC) return 0;
  try {
    var ctx = new AC({"sampleRate" : sampleRate});
    // clang-format on
    var node = ctx.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = function(e) {
      var out = e.outputBuffer, n = out.length;
      var ptr = Module["_blockfuze_mix_audio"](n);
      var left = out.getChannelData(0), right = out.getChannelData(1);
      if (!ptr) {
        left.fill(0);
        right.fill(0);
        return;
      }
      var mix = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + 2 * n);
      for (var i = 0; i < n; i++) {
        left[i] = mix[2 * i];
        right[i] = mix[2 * i + 1];
      }
    };
    node.connect(ctx.destination);
    Module.bfAudio = {ctx : ctx, node : node};
    return 1;
  } catch (e) {
    return 0;
  }
});

// clang-format off
EM_JS(void, bf_audio_resume, (), {
  var a = Module.bfAudio;
  if (a && a.ctx.state !== "running" && a.ctx.state !== "closed") a.ctx.resume();
});
// clang-format on

// clang-format off
EM_JS(void, bf_audio_close, (), {
  var a = Module.bfAudio;
  if (!a) return;
  a.node.disconnect();
  a.ctx.close();
  Module.bfAudio = null;
});
// clang-format on

}  // namespace

std::unique_ptr<WebAudioOutput> WebAudioOutput::Open() {
  if (!bf_audio_open(kAudioSampleRate, kFramesPerPull)) return nullptr;
  return std::make_unique<WebAudioOutput>();
}

WebAudioOutput::~WebAudioOutput() {
  pulling = nullptr;
  bf_audio_close();
}

bool WebAudioOutput::Start(Audio& audio) {
  pulling = &audio;
  return true;
}

// Pulls run on the page's thread between frames, so none is under way here.
void WebAudioOutput::Stop() { pulling = nullptr; }

void WebAudioOutput::Resume() { bf_audio_resume(); }

}  // namespace engine

// The page's audio callback: `frames` stereo frames of the mix, or null for silence.
extern "C" EMSCRIPTEN_KEEPALIVE float* blockfuze_mix_audio(int frames) {
  if (!engine::pulling || frames <= 0) return nullptr;
  engine::mixBuffer.resize(static_cast<std::size_t>(frames) * 2);
  engine::pulling->Mix(engine::mixBuffer.data(), static_cast<std::size_t>(frames));
  return engine::mixBuffer.data();
}
