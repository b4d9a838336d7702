#pragma once
// Games of a measure played by other programs beside the frame's: the
// page's web workers, one a core, where the page's own program has a single
// thread. Each batch they play comes back into the measure as it ends
// (measure_job.h); where they cannot start, or stop short, the frame plays
// the games still missing.
#include <string>

#include "app/bot/level_measure.h"

namespace blockfuze::app::studio {

class MeasureWorkers {
 public:
  virtual ~MeasureWorkers() = default;
  // Starts playing the job (MeasureJobText) of `run`'s games, every batch
  // handed into `run` until Stop; false where no worker can start.
  virtual bool Start(const std::string& jobText, bot::MeasureRun& run) = 0;
  // False once they stopped or failed: the frame plays the rest.
  virtual bool Running() const = 0;
  // Ends every worker; no batch comes in after.
  virtual void Stop() = 0;
};

}  // namespace blockfuze::app::studio
