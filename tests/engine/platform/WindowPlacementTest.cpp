#include "sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine::sdl {
namespace {

TEST(WindowPlacementTest, TheFirstWindowIsAbout80PercentOfTheUsableAreaAt16By9Centred) {
    struct Case {
        WindowRect usable;
        WindowRect expected;
    };
    const Case cases[] = {
        // A 1080p desktop with a 40 px panel at the top: the height decides.
        {{0, 40, 1920, 1040}, {220, 144, 1479, 832}},
        // A 4:3 screen: the width decides.
        {{0, 0, 1024, 768}, {102, 154, 819, 460}},
        // A second display to the right of the first.
        {{1920, 0, 2560, 1440}, {2176, 144, 2048, 1152}},
        // A tiny screen still gets a window the menus fit in.
        {{0, 0, 300, 200}, {-10, 10, 320, 180}},
    };
    for (const Case& c : cases) {
        const WindowRect r = DefaultWindowRect(c.usable);
        EXPECT_EQ(r.x, c.expected.x) << c.usable.w;
        EXPECT_EQ(r.y, c.expected.y) << c.usable.w;
        EXPECT_EQ(r.w, c.expected.w) << c.usable.w;
        EXPECT_EQ(r.h, c.expected.h) << c.usable.w;
    }
}

TEST(WindowPlacementTest, ARememberedPlaceCountsOnlyWhileAGoodPartOfItIsOnADisplay) {
    const std::vector<WindowRect> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const auto placed = [&](WindowRect r) {
        return CheckedPlacement({r, false}, displays).has_value();
    };
    EXPECT_TRUE(placed({100, 100, 1280, 720}));
    EXPECT_TRUE(placed({2000, 100, 1000, 700}));  // on the second display
    EXPECT_TRUE(placed({1820, 980, 800, 600}));   // a corner of 100 x 100 still shows
    EXPECT_FALSE(placed({1830, 990, 800, 600}));  // less than that
    EXPECT_FALSE(placed({4000, 100, 800, 600}));  // a display that is gone
    EXPECT_FALSE(placed({100, 100, 200, 100}));   // too small to read
    EXPECT_FALSE(placed({100, 100, 50000, 700})); // a damaged size
    EXPECT_FALSE(CheckedPlacement({{100, 100, 800, 600}, true}, {}).has_value());
}

TEST(WindowPlacementTest, ThePlaceIsKeptAcrossRunsAndADamagedFileIsIgnored) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("doorsworth-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / WINDOW_STATE_FILE;
    EXPECT_FALSE(LoadWindowPlacement(file));
    ASSERT_TRUE(SaveWindowPlacement(file, {{-40, 60, 1280, 720}, true}));
    const auto loaded = LoadWindowPlacement(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rect.x, -40);
    EXPECT_EQ(loaded->rect.y, 60);
    EXPECT_EQ(loaded->rect.w, 1280);
    EXPECT_EQ(loaded->rect.h, 720);
    EXPECT_TRUE(loaded->fullscreen);
    for (const char* damaged : {"1 2 3\n", "1 2 800 600 2\n", "a b c d 0\n", "1 2 800 600 0 9\n"}) {
        std::ofstream(file) << damaged;
        EXPECT_FALSE(LoadWindowPlacement(file)) << damaged;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::sdl
