/*
 * Turns a finished capture's summary and the mixer's levels into one line of text: CaptureReport
 * builds it piece by piece, using Dbfs for levels and Fixed for rounded decimals.
 */
#include "app/audio_report.h"

#include <cmath>
#include <cstdio>

namespace blockfuze::app {
namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

std::string Dbfs(float level) {
  // Written as a negated test so that NaN ends here too, along with zero and negative levels that
  // have no logarithm.
  if (!(level > 0)) return "-inf dBFS";
  const double db = 20 * std::log10(static_cast<double>(level));
  std::string text = Fixed(db, 1);
  // 0.5 gives "-6.0 dBFS" and 2.0 gives "+6.0 dBFS". The sign follows the unrounded value, so a
  // level just over 1 reads "+0.0 dBFS".
  if (db > 0) text.insert(text.begin(), '+');
  text += " dBFS";
  return text;
}

std::string CaptureReport(const std::string& path, const engine::CaptureOutput::Summary& written,
                          const engine::Mixer::Levels& mix) {
  // Two samples make a frame; limitedFrames counts frames, so the share needs the same unit.
  const double frames = static_cast<double>(written.samples / 2);
  const double limitedShare = frames > 0 ? 100.0 * static_cast<double>(mix.limitedFrames) / frames : 0.0;
  std::string line = "audio capture ";
  line += path;
  line += ": ";
  line += Fixed(written.seconds, 1);
  line += " s, peak ";
  line += Dbfs(written.peak);
  line += " (";
  line += Fixed(written.peak, 3);
  line += "), ";
  line += std::to_string(written.clipped);
  line += " clipped samples of ";
  line += std::to_string(written.samples);
  line += "; the sum before the limiter: peak ";
  line += Dbfs(mix.sumPeak);
  line += " (";
  line += Fixed(mix.sumPeak, 3);
  line += "), ";
  line += std::to_string(mix.sumOvers);
  line += " samples at or past full scale, ";
  line += std::to_string(mix.limitedFrames);
  line += " frames (";
  line += Fixed(limitedShare, 3);
  line += " %) above the limiter's threshold";
  return line;
}

}  // namespace blockfuze::app
