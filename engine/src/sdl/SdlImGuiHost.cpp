/*
 * Runs a stand-alone ImGui window for the length of one Run call. Run sets up SDL, window,
 * renderer and ImGui context, then loops: it drains events, calls `draw` between NewFrame and
 * Render, and presents. RequestClose raises a flag that Run clears at its start and reads after
 * each presented frame. On the way out ImGui is shut down by hand first, and SdlSession's
 * destructor then releases SDL.
 */
#include "engine/imgui/ImGuiHost.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <atomic>
#include <memory>

namespace engine {
namespace {

// Atomic, so a close may be asked for from inside `draw` or from another thread.
std::atomic<bool> closeRequested{false};

// Releases whatever part of the setup succeeded, so Run can return early at any step. The renderer
// goes before its window, and SDL itself last.
struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool sdlStarted = false;

    ~SdlSession() {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (sdlStarted) {
            SDL_Quit();
        }
    }
};

// The atlas keeps pointers into the range arrays until it is built, so they live here.
void LoadFonts(const std::vector<ImGuiFontFile>& fonts,
               std::vector<std::unique_ptr<ImVector<ImWchar>>>& ranges) {
    ImGuiIO& io = ImGui::GetIO();
    // Stays true until a font has really loaded: if the first file is missing, the second becomes
    // the base font rather than merging into nothing.
    bool first = true;
    for (const ImGuiFontFile& font : fonts) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(font.path, error)) {
            Log::Warning("ImGuiHost: font not found: " + font.path.string());
            continue;
        }
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
        builder.AddText(font.glyphText.c_str(), font.glyphText.c_str() + font.glyphText.size());
        // Held by pointer so that growing the outer vector does not move the array whose Data the
        // atlas was given.
        ranges.push_back(std::make_unique<ImVector<ImWchar>>());
        builder.BuildRanges(ranges.back().get());

        ImFontConfig config;
        config.MergeMode = !first;
        config.OversampleH = 2;
        if (io.Fonts->AddFontFromFileTTF(font.path.string().c_str(), font.size, &config,
                                         ranges.back()->Data) == nullptr) {
            Log::Warning("ImGuiHost: cannot load font " + font.path.string());
            continue;
        }
        first = false;
    }
    if (first) {
        io.Fonts->AddFontDefault();
    }
}

} // namespace

void ImGuiHost::RequestClose() {
    closeRequested = true;
}

int ImGuiHost::Run(const Options& options, const std::function<void()>& draw) {
    // Drops a request left from an earlier run; one made before Run starts has no effect.
    closeRequested = false;
    SdlSession sdl;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("ImGuiHost: SDL_Init failed: ") + SDL_GetError());
        return 1;
    }
    sdl.sdlStarted = true;
    sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdl.window == nullptr) {
        Log::Error(std::string("ImGuiHost: cannot open a window: ") + SDL_GetError());
        return 1;
    }
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (sdl.renderer == nullptr) {
        Log::Error(std::string("ImGuiHost: cannot make a renderer: ") + SDL_GetError());
        return 1;
    }

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui keeps only the pointer, and writes the file as late as DestroyContext, so this string
    // has to live until then. An empty path turns saving off.
    const std::string iniFile = options.iniFile.string();
    io.IniFilename = iniFile.empty() ? nullptr : iniFile.c_str();
    ImGui::StyleColorsDark();
    // Must outlast the first NewFrame of the renderer backend, where the atlas is built.
    std::vector<std::unique_ptr<ImVector<ImWchar>>> ranges;
    LoadFonts(options.fonts, ranges);
    ImGui_ImplSDL2_InitForSDLRenderer(sdl.window);
    ImGui_ImplSDLRenderer_Init(sdl.renderer);

    int frames = 0;
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                 event.window.windowID == SDL_GetWindowID(sdl.window))) {
                // The current frame is still drawn and presented before the loop ends.
                running = false;
            }
        }
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        draw();
        ImGui::Render();
        SDL_SetRenderDrawColor(sdl.renderer, 30, 30, 34, 255);
        SDL_RenderClear(sdl.renderer);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        SDL_RenderPresent(sdl.renderer);

        ++frames;
        // A limit of 0 or less means no limit; with 3, the loop ends after the third present.
        if (closeRequested || (options.frameLimit > 0 && frames >= options.frameLimit)) {
            running = false;
        }
    }

    // The backends free their textures here, so this has to come before `sdl` destroys the
    // renderer.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return 0;
}

} // namespace engine
