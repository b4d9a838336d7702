// The bare SDL window: what the game's window backend does before its first
// frame (the same subsystems, window and renderer flags and frame texture),
// with one cleared frame presented and nothing else. Timed by
// `scripts/startup-time --floor`: how soon any SDL window can show a frame on
// this machine, to set against the game's figure. `--seconds S` keeps
// presenting cleared frames for S seconds instead, paced at 60 a second as
// the game's frame loop is, so that `scripts/window-memory` can weigh a
// window that stays up as long as the game's.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/startup_clock.h"

int main(int argc, char** argv) {
  engine::startup::Mark("main");
  double seconds = 0;  // 0: one frame
  if (argc == 3 && std::strcmp(argv[1], "--seconds") == 0) {
    char* end = nullptr;
    seconds = std::strtod(argv[2], &end);
    if (*end != '\0' || !(seconds > 0 && seconds <= 3600)) seconds = -1;
  }
  if (argc != 1 && (argc != 3 || seconds < 0)) {
    std::fprintf(stderr, "usage: blockfuze_window_floor [--seconds S]  (S above 0, at most 3600)\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  engine::startup::Mark("video");
  SDL_Window* window = SDL_CreateWindow("Blockfuze", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  engine::startup::Mark("window");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  engine::startup::Mark("renderer");
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency; };
  for (long i = 0; i == 0 || elapsed() < seconds; ++i) {
    const double frameEnd = elapsed() + 1.0 / 60;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    if (i == 0) engine::startup::Mark("drawn");
    SDL_RenderPresent(renderer);
    if (i == 0) engine::startup::FramePresented();
    const double remaining = frameEnd - elapsed();
    if (remaining >= 0.001 && seconds > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000));
  }
  SDL_DestroyTexture(frame);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
