#include "core/Logger.h"

#include <benchmark/benchmark.h>

namespace doorsworth {
namespace {

// A message under a silenced tag, as most of the game's messages are: it is only recorded
// (time stamp and stack capture included) and never written out.
void BM_LoggerInfoSilenced(benchmark::State& state) {
    Logger::Reset();
    Logger::ConfigureFilter("GAME", LogLevel::LOG_NONE);
    for (auto _ : state) {
        Logger::Info("GAME", "door chosen");
    }
    benchmark::DoNotOptimize(Logger::GetLogs().size());
    Logger::Reset();
}
BENCHMARK(BM_LoggerInfoSilenced);

} // namespace
} // namespace doorsworth
