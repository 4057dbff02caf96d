#include "sdl/SdlWindow.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine::sdl {

namespace {

// The GL renderer string of an OpenGL renderer's context; empty for other renderers or when
// it cannot be read.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0 || SDL_GL_GetCurrentContext() == nullptr)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

// Mesa's software rasterisers: "accelerated" only in name. Drawing 2D through them spends
// several cores on what SDL's own software renderer does with a fraction of one.
bool IsSoftwareGl(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> SOFTWARE{"llvmpipe", "softpipe", "swrast",
                                                       "software rasterizer"};
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(), [&name](std::string_view word) {
        return name.find(word) != std::string::npos;
    });
}

// Whether this machine may have a GPU at all. On Linux a GPU driver shows a device node; without
// one, Mesa can only rasterise OpenGL in software, and merely trying it (LLVM and the driver
// loaded) costs a start a quarter of a second and some 60 MB that stay mapped.
bool MayHaveGpu() {
#ifdef __linux__
    std::error_code error;
    for (const char* node : {"/dev/dri", "/dev/nvidia0", "/dev/dxg"}) {
        if (std::filesystem::exists(node, error))
            return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title,
                                           const WindowPlacement& placement) {
    const WindowRect& rect = placement.rect;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (placement.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), rect.x, rect.y, rect.w, rect.h, flags);
    if (window == nullptr) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // A player who names a driver in SDL_RENDER_DRIVER keeps it.
    const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* renderer = nullptr;
    if (driverNamed || MayHaveGpu()) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    } else {
        Log::Plain("No GPU device; drawing with SDL's software renderer");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else if (const std::string gl = GlRendererName(renderer); IsSoftwareGl(gl) && !driverNamed) {
        Log::Plain("OpenGL is drawn in software (" + gl + "); using SDL's software renderer");
        SDL_DestroyRenderer(renderer);
        // Without this SDL would present the software frame through a texture of the same GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        // The dummy video driver gives no window surface for SDL's own software renderer; a
        // surface renderer of our own keeps the loop and screenshots working there.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface != nullptr) {
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
    }
    if (renderer == nullptr) {
        Log::Error(std::string("No renderer at all: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info{};
    // SDL's software renderer keeps the vsync flag it was asked for but never waits.
    bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 &&
                 (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    Log::Plain(std::string("Renderer: ") + (info.name != nullptr ? info.name : "unknown") +
               (vsync ? " with vsync" : " without vsync"));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, vsync, rect));
}

bool SdlWindow::CanVsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

bool SdlWindow::SetVsync(bool vsync) {
    if (vsync == vsync_) {
        return true;
    }
    if (vsync && !CanVsync()) {
        Log::Plain("Vsync: the software renderer cannot wait for the display");
        return false;
    }
    // Changing the present mode in place keeps every texture of the renderer.
    if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) != 0) {
        Log::Warning(std::string("Vsync change refused: ") + SDL_GetError());
        return false;
    }
    vsync_ = vsync;
    Log::Plain(vsync ? "Vsync on" : "Vsync off");
    return true;
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) {
        return true;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Fullscreen change refused: ") + SDL_GetError());
        return false;
    }
    if (!fullscreen) {
        // Without a window manager nothing else puts the window back where it was.
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    return true;
}

void SdlWindow::ToggleFullscreen() {
    if (SetFullscreen(!IsFullscreen())) {
        GameWindow::NotifyFullscreen(IsFullscreen());
    }
}

WindowPlacement SdlWindow::Placement() const {
    return {windowed_, IsFullscreen()};
}

void SdlWindow::OnSdlEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) {
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window_);
    const bool windowed =
        (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MOVED:
        if (windowed) {
            windowed_.x = event.window.data1;
            windowed_.y = event.window.data2;
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (windowed) {
            windowed_.w = event.window.data1;
            windowed_.h = event.window.data2;
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        GameWindow::NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        GameWindow::NotifyFocus(false);
        break;
    default:
        break;
    }
}

void SdlWindow::SetIconFromSvg(const std::filesystem::path& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = rw != nullptr ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    if (icon == nullptr) {
        Log::Warning("No window icon from " + file.string() + ": " + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

} // namespace engine::sdl
