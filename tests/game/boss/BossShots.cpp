// doorsworth-boss-shots OUTDIR [LEVEL]: every boss in its intro, mid-fight and at its end, at 16:9,
// 4:3 and 19.5:9, drawn by SDL's software renderer from the shipped scenes, as PNG files
// OUTDIR/<ratio>-<boss>-<moment>.png, for looking at. Not a test: nothing is compared.
#include "boss/BossFightController.h"
#include "boss/BossView.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "model/GameInfo.h"
#include "model/GameProgression.h"
#include "startup/GameComponents.h"
#include "support/OffscreenShots.h"

#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace doorsworth;

using Ratio = testing::ShotRatio;

void Shot(engine::Harness& harness, engine::RenderHost& host, const std::filesystem::path& path) {
    testing::TakeShot(harness, host, path);
}

// Plays one door through the event manager. Inside the body the plain name Step means this
// function, which hides the type of the same name, so the enum has to be written doorsworth::Step.
void Step(Step step) {
    if (step == doorsworth::Step::Left) {
        GameEventManager::Instance().DispatchLeft();
    } else {
        GameEventManager::Instance().DispatchRight();
    }
}

void ShootBoss(const std::filesystem::path& out, const Ratio& ratio, int level) {
    engine::Harness harness;
    auto host = testing::StartOffscreenShots(harness, ratio.size);
    if (!host) {
        return;
    }
    GameProgression& progression = GameProgression::Instance();
    progression.SetCurrentProfileIndex(1);
    // The level reaches the scene only through this game info, so it is set before LoadScene.
    progression.SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), level, 0, level));
    if (!harness.LoadScene("Boss")) {
        return;
    }
    harness.Step(3);
    auto* controller = harness.Find("Scene")->GetComponent<BossFightController>();
    const std::string name = controller->GetCurrentBossInfo()->SceneName;
    const std::string stem = std::string(ratio.name) + "-" + name + "-";
    harness.Step(level == 0 ? 200 : 60);
    Shot(harness, *host, out / (stem + "1intro.png"));
    // Waits for the intro to hand over control, for at most 60 * 30 = 1800 steps; the picture run
    // goes on even if that limit is reached.
    harness.StepUntil([] { return Inputs::Enabled; }, 60 * 30);
    harness.Step(2);
    const auto sequence = controller->Boss()->Sequence();
    // Rounds down: of 7 doors, 3 are played before the middle picture and 4 after it.
    const std::size_t half = sequence.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        Step(sequence[i]);
        harness.Step(20);
    }
    Shot(harness, *host, out / (stem + "2mid.png"));
    for (std::size_t i = half; i < sequence.size(); ++i) {
        Step(sequence[i]);
        harness.Step(2);
    }
    BossView* view = controller->View();
    // The end picture is timed from the moment layer 0 enters the finishing state, not from the
    // last door. The wait gives up after 600 steps, and the picture is then taken all the same.
    harness.StepUntil(
        [view] {
            return view->ViewAnimator()->CurrentStateName(0) == BossView::ANIM_FINISHHIM_DIDOZ;
        },
        60 * 10);
    harness.Step(95);
    Shot(harness, *host, out / (stem + "3end.png"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTDIR [LEVEL]\n", argv[0]);
        return 2;
    }
    // -1 stands for no choice, and the loop below then draws levels 0 to 5.
    const int only = argc == 3 ? std::atoi(argv[2]) : -1;
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // Set before the first harness starts, so that the runs keep their data under OUTDIR.
    engine::Platform::SetDataFolderOverride(out / "data");
    engine::Log::SetEchoToStderr(false);
    const Ratio ratios[] = {
        {"16x9", {1920, 1080}}, {"4x3", {1440, 1080}}, {"19.5x9", {2340, 1080}}};
    for (const Ratio& ratio : ratios) {
        // Without LEVEL this makes 3 ratios * 6 levels * 3 moments = 54 pictures, when every scene
        // loads.
        for (int level = 0; level <= 5; ++level) {
            if (only < 0 || only == level) {
                ShootBoss(out, ratio, level);
            }
        }
    }
    return 0;
}
