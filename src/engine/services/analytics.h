#pragma once
// Analytics design events. (Filled in by the services work.)
namespace engine {
class Analytics {};
}  // namespace engine
