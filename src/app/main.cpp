/*
 * Passes the command line to the app and returns its result.
 */
#include "app/app.h"

int main(int argc, char** argv) { return blockfuze::app::Main(argc, argv); }
