// The floor for starting and for memory: plain SDL2 opening what the app opens (video, events,
// timer and audio, a 1280 x 720 window, SDL's software renderer, presenting the window's frame
// without a GL texture in between, as the app does on a machine without a GPU), then drawing N
// cleared frames (1 by default) capped at 60 a second, and quitting.
//
// Usage: bare-start [--frames N] [--offscreen WxH]
//   --offscreen: no window, a software renderer into a surface of that size (the floor of the
//     benchmark programs that draw offscreen).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    int frames = 1;
    int offscreenW = 0;
    int offscreenH = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--frames") {
            frames = std::atoi(argv[i + 1]);
        } else if (name != "--offscreen" ||
                   std::sscanf(argv[i + 1], "%dx%d", &offscreenW, &offscreenH) != 2) {
            std::fprintf(stderr, "usage: bare-start [--frames N] [--offscreen WxH]\n");
            return 2;
        }
    }
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (offscreenW > 0 && offscreenH > 0) {
        target =
            SDL_CreateRGBSurfaceWithFormat(0, offscreenW, offscreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "bare-start: %s\n", SDL_GetError());
            return 1;
        }
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = [](void*, Uint8* stream, int len) { SDL_memset(stream, 0, len); };
        const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (audio != 0)
            SDL_PauseAudioDevice(audio, 0);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window =
            SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
        renderer =
            window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare-start: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 27, 20, 38, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (i + 1 == frames)
            break;
        next += frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next)
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    }
    SDL_DestroyRenderer(renderer);
    if (window != nullptr)
        SDL_DestroyWindow(window);
    if (target != nullptr)
        SDL_FreeSurface(target);
    SDL_Quit();
    return 0;
}
