#include "core/QwPrefs.h"

#include "engine/storage/MemoryFileSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace doorsworth {
namespace {

void FillWithProfiles(QwPrefs& prefs) {
    for (int i = 0; prefs.GetKeys().size() < 100; ++i) {
        prefs.SetInt("profile_" + std::to_string(i) + "_seed", 1000 + i);
        prefs.SetFloat("stat_" + std::to_string(i), 12.5f * static_cast<float>(i));
    }
}

// One SetInt on a store of 100 keys, with its durable write (two files written and synced,
// two renames, two folder syncs) on the real disk under the temporary folder.
void BM_QwPrefsSetIntDurable(benchmark::State& state) {
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("doorsworth-bench-" + std::to_string(random()));
    {
        QwPrefs prefs(folder / "SavesDir");
        FillWithProfiles(prefs);
        int value = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(prefs.SetInt("profile_3_seed", ++value));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_QwPrefsSetIntDurable)->Unit(benchmark::kMicrosecond);

// The same change without the disk: building the text, the checksum and the steps of the save.
void BM_QwPrefsSetIntInMemory(benchmark::State& state) {
    engine::MemoryFileSystem files;
    QwPrefs prefs("SavesDir", files);
    FillWithProfiles(prefs);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.SetInt("profile_3_seed", ++value));
    }
}
BENCHMARK(BM_QwPrefsSetIntInMemory)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace doorsworth
