#include "sdl/SdlWindow.h"

#include "engine/platform/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::sdl {
namespace {

// A real X server without a window manager (Xvfb), so that nothing but the game puts the window
// back when it leaves fullscreen. Skipped where Xvfb is not installed.
class FullscreenWithoutWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* xvfb = "/usr/bin/Xvfb";
        if (!std::filesystem::exists(xvfb)) {
            GTEST_SKIP() << "no Xvfb";
        }
        // Xvfb picks a free display itself and writes its number down the pipe.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        server = ::fork();
        if (server == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24",
                    "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        ASSERT_GT(server, 0);
        std::string number;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(ready[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display = ":" + number;
        ::setenv("DISPLAY", display.c_str(), 1);
        // The test runner names the dummy driver for every test; this one needs X11.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        started = true;
    }
    void TearDown() override {
        window.reset();
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    }
    // Lets the server and SDL settle: events for about a quarter of a second.
    void Settle() {
        for (int i = 0; i < 25; ++i) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                window->OnSdlEvent(event);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    WindowRect Where() const {
        WindowRect r;
        SDL_GetWindowPosition(window->Window(), &r.x, &r.y);
        SDL_GetWindowSize(window->Window(), &r.w, &r.h);
        return r;
    }

    std::string display;
    pid_t server = -1;
    bool started = false;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(FullscreenWithoutWindowManagerTest, F11TwiceLeavesTheWindowWhereAndAsLargeAsItWas) {
    window = SdlWindow::Open("Doorsworth", {{160, 90, 960, 540}, false});
    ASSERT_TRUE(window);
    Settle();
    const WindowRect before = Where();
    EXPECT_EQ(before.w, 960);
    EXPECT_EQ(before.h, 540);
    int told = 0;
    const int listener = GameWindow::AddFullscreenListener([&](bool) { ++told; });

    window->ToggleFullscreen();
    Settle();
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_EQ(Where().w, 1600);
    EXPECT_EQ(Where().h, 900);

    window->ToggleFullscreen();
    Settle();
    EXPECT_FALSE(window->IsFullscreen());
    const WindowRect after = Where();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.w, before.w);
    EXPECT_EQ(after.h, before.h);
    EXPECT_EQ(told, 2);
    // What the next run opens with.
    EXPECT_EQ(window->Placement().rect.w, 960);
    EXPECT_FALSE(window->Placement().fullscreen);
    GameWindow::RemoveListener(listener);
}

} // namespace
} // namespace engine::sdl
