// The least a C++ program of this build costs to start and exit: the game's
// first step (its arguments into strings) and nothing else, on the same C++
// runtime the game binary loads. Timed beside `blockfuze --headless
// --frames 1` by `scripts/headless-start`: the difference is what the game's
// own start costs.
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return 0;
}
