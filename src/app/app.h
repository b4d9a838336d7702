/*
 * Runs the program on its arguments and returns the exit status.
 */
#pragma once

namespace blockfuze::app {
int Main(int argc, char** argv);
}
