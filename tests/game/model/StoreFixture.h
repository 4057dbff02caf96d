#pragma once

#include "core/Prefs.h"
#include "core/QwPrefs.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"
#include "support/FreshState.h"

#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace doorsworth::testing {

// A preference store in a fresh temporary data folder, a fresh engine and game (so a clean hub
// and clock, and no progression or statistics service yet). Restart() acts as a new start of
// the program: the store is read back from its files and the services are built again.
class StoreFixture : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    FreshState fresh;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart runs of the same test from several build folders.
        folder = std::filesystem::temp_directory_path() /
                 ("doorsworth-" + std::to_string(::getpid()) + "-" +
                  std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        engine::Platform::SetDataFolderOverride(folder);
        Restart();
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    void Restart() {
        fresh.Restart();
        Prefs::SetInstance(std::make_unique<QwPrefs>());
    }

    // Advances the game clock by whole frames of at most a third of a second.
    static void Advance(double seconds) {
        while (seconds > 1e-9) {
            const double step = std::min(seconds, engine::Time::MAX_DELTA_TIME);
            engine::Time::BeginFrame(step);
            seconds -= step;
        }
    }

    static Prefs& Store() { return Prefs::Instance(); }

    std::filesystem::path folder;
};

} // namespace doorsworth::testing
