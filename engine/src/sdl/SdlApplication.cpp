#include "sdl/SdlApplication.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Version.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/setup/EngineComponents.h"
#include "engine/time/Time.h"
#include "sdl/ScreenshotKey.h"
#include "sdl/ScriptedInputFiles.h"
#include "sdl/SdlInputSystem.h"
#include "sdl/SdlWindow.h"
#include "sdl/SdlWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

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
    if (window_) {
        RememberPlacement();
        GameWindow::SetBackend(nullptr);
    }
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
    window_ = SdlWindow::Open(settings.title, InitialPlacement(settings));
    if (!window_) {
        return false;
    }
    GameWindow::SetBackend(window_.get());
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
    for (SdlEventListener* l : std::vector(listeners_)) {
        l->BeforeEvents();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        auto listeners = listeners_; // a listener may remove itself
        for (SdlEventListener* l : listeners) {
            l->OnSdlEvent(event);
        }
        window_->OnSdlEvent(event);
        if (event.type == SDL_QUIT) {
            quit_ = true;
            GameWindow::NotifyClosing();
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

int SdlApplication::Run(long frameBudget, const std::string& screenshot, LoopTiming timing) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    long frames = 0;
    // Presenting paces the loop only where it waits for the display; a driver may claim vsync
    // and still return at once (dummy, offscreen), so the loop always keeps its own deadline:
    // the display's rate with vsync (never reached when presenting waits), 60 frames a second
    // without. It sleeps to the deadline instead of spinning a core.
    Uint64 period = static_cast<Uint64>(frequency * FramePeriodSeconds());
    Uint64 deadline = last + period;
    while (!quit_ && !Engine::QuitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        PollEvents();
        if (quit_) {
            break;
        }
        double delta = timing.fixedStep > 0.0 ? timing.fixedStep
                                              : static_cast<double>(frameStart - last) / frequency;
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
        // The game may have switched vsync.
        period = static_cast<Uint64>(frequency * FramePeriodSeconds());
        if (timing.unpaced) {
            continue;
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

std::filesystem::path SdlApplication::PlacementFile() {
    return Platform::DataFolder() / WINDOW_STATE_FILE;
}

namespace {
// The dummy and offscreen drivers: no screen to fit and no place worth keeping; their window
// keeps the settings' size so that headless runs draw at a known size.
bool HeadlessVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::string_view(driver) == "dummy" ||
           std::string_view(driver) == "offscreen";
}
} // namespace

WindowPlacement SdlApplication::InitialPlacement(const AppSettings& settings) {
    const WindowPlacement fixed{
        {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height}, false};
    if (HeadlessVideo()) {
        return fixed;
    }
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            displays.push_back({usable.x, usable.y, usable.w, usable.h});
        }
    }
    if (const auto stored = LoadWindowPlacement(PlacementFile())) {
        if (const auto checked = CheckedPlacement(*stored, displays)) {
            return *checked;
        }
        Log::Plain("Window: the remembered place is off every display; opening at the default");
    }
    if (displays.empty()) {
        return fixed;
    }
    return {DefaultWindowRect(displays.front()), false};
}

void SdlApplication::RememberPlacement() {
    if (HeadlessVideo()) {
        return;
    }
    SaveWindowPlacement(PlacementFile(), window_->Placement());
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

// DOORSWORTH_SEED=N: the clock that seeds draw from starts at N and follows the frames, so a
// run with the same seed and the same played input is the same game. True when set.
bool ApplySeed() {
    const char* text = std::getenv("DOORSWORTH_SEED");
    if (text == nullptr || *text == '\0') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long seed = std::strtoll(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || seed < 0) {
        Log::Warning(std::string("DOORSWORTH_SEED is not a number from 0 up: ") + text);
        return false;
    }
    Time::SetTickCountStart(seed);
    return true;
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
    sdl::ScriptedInputFiles inputFiles(app);
    // Before any scene: the game's start-up draws its first seed.
    sdl::LoopTiming timing;
    const bool seeded = sdl::ApplySeed();
    if (seeded || inputFiles.Playing() || inputFiles.Recording()) {
        timing.fixedStep = sdl::ScriptedInputFiles::FRAME_SECONDS;
    }
    // Nobody watches a replay or a seeded run without a display: it runs as fast as it can.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string_view driver = driverName != nullptr ? driverName : "";
    timing.unpaced =
        (seeded || inputFiles.Playing()) && (driver == "offscreen" || driver == "dummy");
    std::unique_ptr<RenderHost> render = CreateSdlRenderHost(app.Renderer());
    std::optional<sdl::ScreenshotKey> screenshotKey;
    screenshotKey.emplace();
    StartSdlAudio();

    RegisterEngineComponents();
    if (registerTypes) {
        registerTypes();
    }
    // Scenes go first: their components may still talk to input, audio and rendering. Before
    // them, whoever must keep something as the game ends (closing the window included).
    auto shutDown = [&render, &screenshotKey] {
        Engine::Shutdown();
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
    int status = app.Run(sdl::FrameBudget(), shot != nullptr ? shot : "", timing);
    shutDown();
    return status;
}

} // namespace engine
