#include "app/app.h"

namespace blockfuze::app {
int Main(int, char**) { return 0; }
}  // namespace blockfuze::app
