/*
 * Measures what one event dispatch through the shared GameEventManager costs when ten counters
 * listen, each doing a small sum the optimiser must keep.
 */
#include "core/GameEventManager.h"

#include <benchmark/benchmark.h>

#include <array>

namespace doorsworth {
namespace {

struct Counter {
    int calls = 0;
    void OnCorrectDoorSelected(Door door, int roomID) {
        calls += roomID + static_cast<int>(door);
        benchmark::DoNotOptimize(calls);
    }
};

// One dispatch of a two-argument event to ten subscribers.
void BM_DispatchToTenSubscribers(benchmark::State& state) {
    GameEventManager::ResetInstance();
    auto& hub = GameEventManager::Instance();
    std::array<Counter, 10> counters{};
    for (auto& counter : counters) {
        hub.OnCorrectDoorSelected.Subscribe(&counter, &Counter::OnCorrectDoorSelected);
    }
    int room = 0;
    for (auto _ : state) {
        // The mask keeps room ids cycling through 0 to 63.
        hub.DispatchCorrectDoorSelected(Door::Left, room++ & 63);
    }
    // The hub outlives this function's counters, so they must unsubscribe before they are
    // destroyed.
    for (auto& counter : counters) {
        hub.OnCorrectDoorSelected.Unsubscribe(&counter, &Counter::OnCorrectDoorSelected);
    }
}
BENCHMARK(BM_DispatchToTenSubscribers);

} // namespace
} // namespace doorsworth
