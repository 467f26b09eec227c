// The yardstick for the game's start-up and memory: a bare SDL2 program that opens a window of
// the game's default size with SDL's usual accelerated renderer, paints it and presents one
// frame. It writes "first present at N" and "settled at N" (N: nanoseconds of the monotonic
// clock; its first picture is its last) to standard error, as the game does with
// INLAY_FRAME_STATS, and exits; with --hold it keeps the window
// open until it is closed or asked to end (SIGTERM), for memory measured while it is up.
// Linked with SDL2 alone.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kWidth = 1280, kHeight = 720;  // the game's window when --size is not given

SDL_Renderer* MakeRenderer(SDL_Window* window) {
  if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    return accelerated;
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  const bool hold = argc > 1 && std::strcmp(argv[1], "--hold") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? MakeRenderer(window) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const long long presented = MonotonicNs();
  std::fprintf(stderr, "bare_sdl: first present at %lld\nbare_sdl: settled at %lld\n", presented, presented);
  // SDL turns SIGTERM into a quit event at the next look at the queue.
  for (SDL_Event e{}; hold && e.type != SDL_QUIT;) {
    if (!SDL_WaitEventTimeout(&e, 100)) e.type = 0;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
