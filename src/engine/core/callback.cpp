/*
 * Logs or aborts on behalf of Callback's empty-call path, outside the template.
 */
#include "engine/core/callback.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine::callback_detail {

void ReportEmptyCall() { Log::Error("an empty callback was called; nothing was done"); }

void EndOnEmptyCall() { std::abort(); }

}  // namespace engine::callback_detail
