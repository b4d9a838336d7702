#pragma once
// The studio's Measure on the page's web workers (web/measure.js starts one
// a core, each running the measure worker's program): the page's program
// hands them the job and folds each batch they answer into the measure.
#include "app/studio/measure_workers.h"

namespace blockfuze::app::web {

studio::MeasureWorkers& PageMeasureWorkers();

}  // namespace blockfuze::app::web
