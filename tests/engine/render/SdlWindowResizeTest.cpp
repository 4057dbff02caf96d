/*
 * Opens a resizable SDL window with a software renderer, hands that renderer to the engine and
 * loads a scene, then resizes the window three times. After each resize the event pump passes the
 * change on and two frames run before the engine's screen size is compared with the renderer's
 * output.
 */
#include "engine/harness/Harness.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/UiComponents.h"
#include "sdl/SdlWindowRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {

// A real window (SDL's dummy driver) with the gallery open: drawing follows the renderer's
// output through extreme resizes and keeps running.
TEST(SdlWindowResizeTest, ExtremeWindowSizesKeepRunning) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("resize", 0, 0, 640, 360, SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(sdl) << SDL_GetError();
    {
        // The inner scope ends the harness and the render host before the SDL renderer they draw
        // with is destroyed.
        Harness harness(DOORSWORTH_TEST_DATA_DIR "/media");
        RegisterRenderComponents();
        RegisterUiComponents();
        auto host = CreateSdlRenderHost(sdl);
        harness.SetRender(true);
        ASSERT_TRUE(harness.LoadScene("WidgetGallery"));
        for (auto [w, h] : {std::pair{1, 1}, std::pair{8000, 1000}, std::pair{1280, 720}}) {
            SDL_SetWindowSize(window, w, h);
            SDL_PumpEvents();
            harness.Step(2);
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(sdl, &ow, &oh);
            // The engine's screen size has a floor of one pixel a side, so the expected value is
            // clamped too.
            EXPECT_EQ(Screen::Size(), (PixelSize{std::max(ow, 1), std::max(oh, 1)}))
                << w << "x" << h;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
