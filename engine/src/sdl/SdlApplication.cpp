#include "sdl/SdlApplication.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Version.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/setup/EngineComponents.h"
#include "sdl/ScreenshotKey.h"
#include "sdl/SdlInputSystem.h"
#include "sdl/SdlWindow.h"
#include "sdl/SdlWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace engine::sdl {

namespace {
SdlApplication*& Running() {
    static SdlApplication* app = nullptr;
    return app;
}
// Without vsync the loop sleeps to this rate so that it never spins a core.
constexpr double CAPPED_FRAME_SECONDS = 1.0 / 60.0;
// Window managers scale the icon down for title bars and task lists.
constexpr int WINDOW_ICON_SIZE = 256;
} // namespace

SdlApplication::SdlApplication() {
    Running() = this;
}

SdlApplication::~SdlApplication() {
    window_.reset();
    if (sdlStarted_) {
        SDL_Quit();
    }
    if (Running() == this) {
        Running() = nullptr;
    }
}

SdlApplication* SdlApplication::Current() {
    return Running();
}

bool SdlApplication::Open(const AppSettings& settings, const std::filesystem::path& assets) {
    // SDL 2.26 reads the window class from the environment when the video driver starts.
    if (!settings.windowClass.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings.windowClass.c_str(), 0);
    }
    if (!settings.appId.empty()) {
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str(), 0);
    }
    if (!settings.appName.empty()) {
        SDL_SetHint(SDL_HINT_APP_NAME, settings.appName.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("SDL does not start: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SdlWindow::Open(settings.title, settings.width, settings.height);
    if (!window_) {
        return false;
    }
    if (!settings.iconFile.empty()) {
        window_->SetIconFromSvg(assets / settings.iconFile, WINDOW_ICON_SIZE);
    }
    InstallSdlSystemLanguage();
    InstallSdlUrlOpener();
    return true;
}

SDL_Window* SdlApplication::Window() const {
    return window_ ? window_->Window() : nullptr;
}

SDL_Renderer* SdlApplication::Renderer() const {
    return window_ ? window_->Renderer() : nullptr;
}

void SdlApplication::AddEventListener(SdlEventListener& listener) {
    RemoveEventListener(listener);
    listeners_.push_back(&listener);
}

void SdlApplication::RemoveEventListener(SdlEventListener& listener) {
    std::erase(listeners_, &listener);
}

void SdlApplication::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        auto listeners = listeners_; // a listener may remove itself
        for (SdlEventListener* l : listeners) {
            l->OnSdlEvent(event);
        }
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            SDL_Keycode key = event.key.keysym.sym;
            bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                window_->ToggleFullscreen();
            }
        }
    }
}

bool SdlApplication::SaveScreenshot(const std::string& file) {
    SDL_Renderer* renderer = Renderer();
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error(std::string("Screenshot: no output size: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface != nullptr &&
              SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) {
        Log::Error("Screenshot to " + file + " failed: " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

int SdlApplication::Run(long frameBudget, const std::string& screenshot) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    long frames = 0;
    // Presenting paces the loop only where it waits for the display; a driver may claim vsync
    // and still return at once (dummy, offscreen), so the loop always keeps its own deadline:
    // the display's rate with vsync (never reached when presenting waits), 60 frames a second
    // without. It sleeps to the deadline instead of spinning a core.
    const Uint64 period = static_cast<Uint64>(frequency * FramePeriodSeconds());
    Uint64 deadline = last + period;
    while (!quit_ && !Engine::QuitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        PollEvents();
        if (quit_) {
            break;
        }
        double delta = static_cast<double>(frameStart - last) / frequency;
        last = frameStart;
        bool lastFrame = frameBudget > 0 && frames + 1 >= frameBudget;
        bool shoot = lastFrame && !screenshot.empty();
        RenderSystem* render = RenderSystem::Current();
        if (shoot && render != nullptr) {
            render->RequestScreenshot(screenshot);
        }
        Engine::Frame(delta, true);
        if (render == nullptr) {
            // Nothing draws: keep the window's contents defined.
            SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
            SDL_RenderClear(Renderer());
            if (shoot) {
                SaveScreenshot(screenshot);
            }
            SDL_RenderPresent(Renderer());
        }
        ++frames;
        if (lastFrame) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= deadline) {
            // Late (a slow frame, a paused process): count again from now rather than rush to
            // catch up.
            deadline = now + period;
            continue;
        }
        SDL_Delay(static_cast<Uint32>(static_cast<double>(deadline - now) * 1000.0 / frequency));
        deadline += period;
    }
    return 0;
}

double SdlApplication::FramePeriodSeconds() const {
    if (!window_->HasVsync()) {
        return CAPPED_FRAME_SECONDS;
    }
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_->Window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 60) {
        return 1.0 / mode.refresh_rate;
    }
    return CAPPED_FRAME_SECONDS;
}

namespace {
long FrameBudget() {
    const char* text = std::getenv("DOORSWORTH_FRAMES");
    if (text == nullptr || *text == '\0') {
        return 0;
    }
    char* end = nullptr;
    long frames = std::strtol(text, &end, 10);
    if (*end != '\0' || frames <= 0) {
        Log::Warning(std::string("DOORSWORTH_FRAMES is not a positive number: ") + text);
        return 0;
    }
    return frames;
}
} // namespace

} // namespace engine::sdl

namespace engine {

int RunApplication(const AppSettings& settings, const std::function<void()>& registerTypes) {
    std::filesystem::path assets = FindAssetsFolder(ExecutablePath());
    // A broken installation is told in one line before anything opens, not as a cascade of
    // missing resources in an empty window.
    if (std::string problem = AssetsFolderProblem(assets, settings.startScene); !problem.empty()) {
        Log::Error("no game assets in " + assets.string() + ": " + problem +
                   " (reinstall the game, or set DOORSWORTH_ASSETS to its assets folder)");
        return 1;
    }
    Log::Plain("Doorsworth " + std::string(AppVersion()));
    Resources::SetRoot(assets / "Resources");
    Log::Plain("Assets: " + assets.string());

    sdl::SdlApplication app;
    if (!app.Open(settings, assets)) {
        return 1;
    }
    sdl::SdlInputSystem input(app, assets);
    std::unique_ptr<RenderHost> render = CreateSdlRenderHost(app.Renderer());
    std::optional<sdl::ScreenshotKey> screenshotKey;
    screenshotKey.emplace();
    StartSdlAudio();

    RegisterEngineComponents();
    if (registerTypes) {
        registerTypes();
    }
    // Scenes go first: their components may still talk to input, audio and rendering.
    auto shutDown = [&render, &screenshotKey] {
        SceneManager::Reset();
        screenshotKey.reset();
        render.reset();
        AudioEngine::Instance().SetBackend(nullptr); // the device closes while SDL still runs
        Engine::Reset();
    };

    // The first scene always runs, since the game's one-time start-up lives there; a start
    // scene named in the environment then replaces it from the next frame on. Without it there
    // is no game: the assets are damaged, which is told as such rather than as an empty window.
    if (!SceneManager::LoadScene(settings.startScene)) {
        Log::Error("the game's assets in " + assets.string() + " are damaged: the first scene '" +
                   settings.startScene +
                   "' cannot be loaded (reinstall the game, or set DOORSWORTH_ASSETS)");
        shutDown();
        return 1;
    }
    SceneManager::FlushRequests();
    if (const char* start = std::getenv("DOORSWORTH_START_SCENE");
        start != nullptr && *start && settings.startScene != start) {
        if (!SceneManager::LoadScene(start)) {
            Log::Error(std::string("The start scene '") + start + "' cannot be loaded");
        }
    }

    const char* shot = std::getenv("DOORSWORTH_SCREENSHOT");
    int status = app.Run(sdl::FrameBudget(), shot != nullptr ? shot : "");
    shutDown();
    return status;
}

} // namespace engine
