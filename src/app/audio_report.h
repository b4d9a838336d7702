#pragma once
// The line a run with --capture-audio ends with: how long the capture is, its
// peak level and its clipped samples, and what the mix's limiter had to do.
#include <string>

#include "engine/audio/capture_output.h"
#include "engine/audio/mixer.h"

namespace blockfuze::app {

// A level as dBFS ("-3.1 dBFS"); "-inf dBFS" for silence.
std::string Dbfs(float level);

std::string CaptureReport(const std::string& path, const engine::CaptureOutput::Summary& written,
                          const engine::Mixer::Levels& mix);

}  // namespace blockfuze::app
