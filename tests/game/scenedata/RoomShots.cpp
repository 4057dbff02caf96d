// doorsworth-room-shots OUTDIR: the room scene drawn by SDL's software renderer from the shipped
// assets, as PNG files for looking at (not a test: nothing is compared), at 16:9, 4:3 and 19.5:9:
//   <ratio>-floor<F>-layout<L>.png the first room of every floor, at rest;
//   <ratio>-<IdleAnimation>.png    each idle animation half-way through (floor 5);
//   <ratio>-change-fNN.png         frame NN of a walk through a valid door.
#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameInfo.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/Room.h"
#include "startup/GameComponents.h"

#include "engine/anim/Animator.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderHost.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Fonts.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace doorsworth;

// The name becomes the prefix of the PNG file names; the size goes both to the offscreen renderer
// and to Screen, so the two work with the same dimensions.
struct Ratio {
    const char* name;
    engine::PixelSize size;
};

// Requests the picture first and then steps the frame that draws it, so taking a shot also moves
// the scene on by one frame.
void Shot(engine::Harness& harness, engine::RenderHost& host, const std::filesystem::path& path) {
    host.System().RequestScreenshot(path);
    harness.Step();
    std::printf("%s\n", path.string().c_str());
}

// Follows the chain without null checks, so it may be called only once the Game scene has loaded.
const Room& CurrentRoom() {
    return *Game::CurrentGame()->CurrentLevel()->CurrentRoom();
}

void Choose(Door door) {
    if (door == Door::Left) {
        GameEventManager::Instance().DispatchLeft();
    } else {
        GameEventManager::Instance().DispatchRight();
    }
}

// Builds a harness and a renderer of its own for this floor, but GameProgression is a singleton
// and keeps its state between calls, so the profile and game info are set again here before the
// scene loads.
void ShootRooms(const std::filesystem::path& out, const Ratio& ratio, int floor) {
    engine::Harness harness;
    RegisterGameComponents();
    auto host = engine::CreateOffscreenRenderHost(ratio.size);
    if (!host) {
        std::fprintf(stderr, "no offscreen renderer\n");
        return;
    }
    engine::Screen::SetSize(ratio.size);
    engine::Fonts::Reset();
    engine::Fonts::SetDefaultChain({"NotoSans-Regular.ttf", "NotoSansCJKsc-Subset.otf"});
    harness.SetRender(true);
    GameProgression& progression = GameProgression::Instance();
    progression.SetCurrentProfileIndex(1);
    progression.SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), floor, 0, floor));
    if (!harness.LoadScene("Game")) {
        return;
    }
    harness.Step(3);
    auto* animator = harness.Find("Scene")->GetComponent<engine::Animator>();
    const std::string stem = std::string(ratio.name) + "-";
    const Room& first = CurrentRoom();
    Shot(harness, *host,
         out / (stem + "floor" + std::to_string(floor) + "-layout" +
                std::to_string(first.LayoutID()) + ".png"));
    if (floor != 5) {
        return;
    }

    for (const char* idle :
         {"IdleWisp", "IdleBat", "IdleCandles", "IdleSpider", "IdleMouse", "IdleCreak"}) {
        animator->Play(idle, 0);
        // Shot steps once more, so the picture shows frame 61 of the animation, or frame 31 for
        // IdleCreak.
        harness.Step(std::string(idle) == "IdleCreak" ? 30 : 60);
        Shot(harness, *host, out / (stem + idle + ".png"));
        // Gives the animation up to 300 frames to return to Idle before the next one starts.
        harness.StepUntil([animator] { return animator->CurrentStateName(0) == "Idle"; }, 300);
        harness.Step(2);
    }

    // A room change frame by frame, from the door half open to the next room at rest.
    Choose(CurrentRoom().GetValidDoor());
    // These 44 steps and the one inside the first Shot make 45, so the number in each file name is
    // the count of frames since the door was chosen. Frames 45 to 72 give 28 pictures.
    harness.Step(44);
    for (int frame = 45; frame <= 72; ++frame) {
        char name[64];
        std::snprintf(name, sizeof name, "change-f%02d.png", frame);
        Shot(harness, *host, out / (stem + name));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // Set before the first scene loads, so that what the game writes to its data folder lands
    // under OUTDIR.
    engine::Platform::SetDataFolderOverride(out / "data");
    engine::Log::SetEchoToStderr(false);
    const Ratio ratios[] = {{"16x9", {1920, 1080}}, {"4x3", {1024, 768}}, {"19.5x9", {2340, 1080}}};
    // With nothing failing, a ratio yields 5 room, 6 idle and 28 change pictures, 39 in all, or
    // 117 for the three ratios.
    for (const Ratio& ratio : ratios) {
        for (int floor = 1; floor <= 5; ++floor) {
            ShootRooms(out, ratio, floor);
        }
    }
    return 0;
}
