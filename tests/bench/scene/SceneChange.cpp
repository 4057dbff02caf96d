#include "core/Constants.h"
#include "core/Prefs.h"
#include "core/QwPrefs.h"
#include "model/GameProgression.h"
#include "startup/GameComponents.h"
#include "ui/LoadingScreen.h"
#include "ui/Menus.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <time.h>
#include <unistd.h>

namespace {

// The main thread's own CPU time: on a shared machine wall time mostly measures the others.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool Alone(const std::string& name) {
    return engine::SceneManager::SceneCount() == 1 &&
           engine::SceneManager::ActiveSceneName() == name;
}

// Steps 1/60 s frames (logic and drawing) until `name` is open alone; false after 20 s.
bool StepUntilAlone(engine::Harness& harness, const std::string& name) {
    for (int i = 0; i < 1200 && !Alone(name); ++i) {
        harness.Step();
    }
    return Alone(name);
}

} // namespace

// Times one scene change of the shipped game as the app runs it: the software renderer draws
// every frame offscreen at 1920 x 1080. From a campaign floor ("Game") it goes to FROM's
// successor TO (default "Boss", or "MainMenu" where the boss scene does not exist), and prints
// the frames the loading display stayed against its minimum, and the longest frame of the
// change (the main thread's CPU time) with where it fell.
//   --from-menu: the change starts in the main menu instead (to "Game": a floor's start).
//   --shots DIR: saves every sixth frame of the change as DIR/change-NNN.png.
// Usage: doorsworth-scene-change [--logic] [--from-menu] [--shots DIR] [TO]
int main(int argc, char** argv) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("doorsworth-scene-change-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Platform::SetDataFolderOverride(folder);
    doorsworth::Prefs::SetInstance(std::make_unique<doorsworth::QwPrefs>());
    int status = 0;
    {
        engine::Harness harness;
        doorsworth::RegisterGameComponents();
        engine::InputSystem input;
        engine::Engine::AddSystem(input, engine::InputSystem::ORDER);
        const engine::PixelSize size{1920, 1080};
        engine::Screen::SetSize(size);
        auto host = engine::CreateOffscreenRenderHost(size);
        harness.SetRender(true);

        // --logic: no drawing, to tell the load's own cost from the first drawing of its art.
        int arg = 1;
        const bool draw = !(argc > arg && std::string(argv[arg]) == "--logic");
        if (!draw) {
            ++arg;
        }
        const bool fromMenu = argc > arg && std::string(argv[arg]) == "--from-menu";
        if (fromMenu) {
            ++arg;
        }
        std::filesystem::path shots;
        if (argc > arg + 1 && std::string(argv[arg]) == "--shots") {
            shots = argv[arg + 1];
            std::filesystem::create_directories(shots);
            arg += 2;
        }
        std::string to = argc > arg ? argv[arg] : doorsworth::Constants::SceneBossFight;
        if (!engine::Resources::Exists("Scene", "Scenes/" + to)) {
            std::printf("no scene '%s' yet; timing the change to MainMenu instead\n", to.c_str());
            to = doorsworth::Constants::SceneMainMenu;
        }
        harness.LoadScene("Boot");
        if (!StepUntilAlone(harness, doorsworth::Constants::SceneMainMenu)) {
            std::fprintf(stderr, "doorsworth-scene-change: the main menu did not open\n");
            return 1;
        }
        auto& progression = doorsworth::GameProgression::Instance();
        progression.LoadProgression(1);
        progression.CurrentGameInfo().ForceLevel(1);
        const char* from = doorsworth::Constants::SceneMainMenu;
        if (!fromMenu) {
            from = doorsworth::Constants::SceneGame;
            doorsworth::Menus::GotoScene(doorsworth::Constants::SceneGame);
            harness.Step();
            if (!StepUntilAlone(harness, doorsworth::Constants::SceneGame)) {
                std::fprintf(stderr, "doorsworth-scene-change: the room scene did not open\n");
                return 1;
            }
        }
        harness.Step(30);

        harness.SetRender(draw);
        const auto began = std::chrono::steady_clock::now();
        double aloneAfter = 0.0;
        doorsworth::Menus::GotoScene(to);
        double longest = 0.0;
        int longestAt = 0;
        int frames = 0;
        int shown = 0;
        float minimum = 0.0f;
        while (frames < 1200) {
            if (!shots.empty() && frames % 6 == 0) {
                if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
                    char name[32];
                    std::snprintf(name, sizeof name, "change-%03d.png", frames);
                    render->RequestScreenshot(shots / name);
                }
            }
            const double start = CpuMilliseconds();
            harness.Step();
            const double ms = CpuMilliseconds() - start;
            ++frames;
            if (ms > longest) {
                longest = ms;
                longestAt = frames;
            }
            // The display's own first frames, and any long one.
            if (ms > 50.0 || frames <= 3) {
                std::printf("frame %d: %.1f ms\n", frames, ms);
            }
            if (auto* screen = engine::GameObject::Find("LoadingCanvas")) {
                ++shown;
                if (auto* loading = screen->GetComponent<doorsworth::LoadingScreen>()) {
                    minimum = loading->minLoadingScreenDuration;
                }
            } else if (Alone(to)) {
                aloneAfter =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                break;
            }
        }
        // A few frames of the new scene alone: its first drawings count too.
        for (int i = 0; i < 10; ++i) {
            const double start = CpuMilliseconds();
            harness.Step();
            const double ms = CpuMilliseconds() - start;
            ++frames;
            if (ms > longest) {
                longest = ms;
                longestAt = frames;
            }
        }
        const int minimumFrames = static_cast<int>(std::lround(minimum * 60.0f));
        std::printf("%s -> %s: loading display %d frames for a minimum of %d (%.2f s): %+d\n", from,
                    to.c_str(), shown, minimumFrames, minimum, shown - minimumFrames);
        std::printf(
            "longest frame %.1f ms of CPU, frame %d of %d (the new scene alone from frame %d)\n",
            longest, longestAt, frames, frames - 10 + 1);
        // Frames are not paced here: the wall time is the work of the change, side threads'
        // included where they hold the display up.
        std::printf("the new scene alone after %.2f s of wall time\n", aloneAfter);
        status = Alone(to) ? 0 : 1;
    }
    doorsworth::GameProgression::ResetInstance();
    std::filesystem::remove_all(folder);
    return status;
}
