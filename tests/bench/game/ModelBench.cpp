#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameModeSource.h"
#include "support/MedianTime.h"

#include <benchmark/benchmark.h>

namespace doorsworth {
namespace {

struct InfiniteMode : GameModeSource {
    bool IsInfiniteMode() const override { return true; }
    bool IsChallengeMode() const override { return false; }
};

// A campaign game: five floors of 10 to 50 rooms and the super level over their 150 rooms.
void BM_BuildCampaignGame(benchmark::State& state) {
    GameModeSource::SetCurrent(nullptr);
    const GameInfo info(7, {10, 20, 30, 40, 50}, 99, 0, 99);
    benchsupport::MedianTime median(state);
    for (auto _ : state) {
        median.Time([&] {
            Game game(info);
            benchmark::DoNotOptimize(game.CurrentLevel());
        });
    }
}
BENCHMARK(BM_BuildCampaignGame);

// 10,000 rooms of the endless level, each made as Didoz reaches it.
void BM_GenerateTenThousandEndlessRooms(benchmark::State& state) {
    InfiniteMode mode;
    GameModeSource::SetCurrent(&mode);
    GameEventManager::ResetInstance();
    const GameInfo info(7, {1}, 1, 0, 1);
    for (auto _ : state) {
        Game game(info);
        Level& level = *game.CurrentLevel();
        while (level.Rooms().size() < 10000) {
            level.OnCorrectDoorSelected();
        }
        benchmark::DoNotOptimize(level.CurrentRoom());
    }
    GameModeSource::SetCurrent(nullptr);
}
BENCHMARK(BM_GenerateTenThousandEndlessRooms)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace doorsworth
