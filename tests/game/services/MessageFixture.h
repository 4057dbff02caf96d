#pragma once

#include "../model/StoreFixture.h"
#include "TestHttpsServer.h"

#include "services/InGameMessage.h"
#include "support/ScopedEnv.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace doorsworth::testing {

// A component with nothing of its own, to run the check as its routine the way a menu does.
class RoutineHost : public engine::Component {};

// What one check did.
struct CheckRun {
    std::vector<std::string> shown;
    // The log lines of the check ("InGameMessage: ...").
    std::vector<std::string> logged;
    bool ended = false;
    double seconds = 0.0;
    double longestFrameSeconds = 0.0;
};

// A store, a headless engine and the local test server, with the game pointed at it:
// DOORSWORTH_MESSAGE_SERVER at its good port, DOORSWORTH_CA_FILE at its authority.
class MessageFixture : public StoreFixture {
protected:
    // A check that outlasts every timeout of its requests has hung.
    static constexpr double CHECK_LIMIT_SECONDS = 12.0;

    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Failure();
        UseServer(server.Address("good"));
        caFileVariable.Set(server.CaFile());
        SetDay(2026, 12, 24);
        harness = std::make_unique<engine::Harness>();
    }

    void TearDown() override {
        harness.reset();
        engine::Time::SetLocalNowOverride(std::nullopt);
        StoreFixture::TearDown();
    }

    void UseServer(const std::string& address) { serverVariable.Set(address); }

    static void SetDay(int year, int month, int day) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = 12;
        tm.tm_isdst = -1;
        engine::Time::SetLocalNowOverride(std::mktime(&tm));
    }

    // Runs one check to its end in frames of real time, measuring each frame.
    CheckRun RunCheck() {
        CheckRun run;
        auto previous = engine::Log::SetSink([&run](engine::LogChannel, std::string_view line) {
            if (line.rfind("InGameMessage:", 0) == 0) {
                run.logged.emplace_back(line);
            }
        });
        engine::GameObject& object = engine::GameObject::Create("MessageCheck");
        RoutineHost& host = object.AddComponent<RoutineHost>();
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        host.StartRoutine(InGameMessage::GetNextMessageToDisplay(
            [&run](const std::string& message) { run.shown.push_back(message); }));
        while (host.HasRoutines() &&
               std::chrono::duration<double>(Clock::now() - start).count() < CHECK_LIMIT_SECONDS) {
            const Clock::time_point frame = Clock::now();
            harness->Step();
            run.longestFrameSeconds =
                std::max(run.longestFrameSeconds,
                         std::chrono::duration<double>(Clock::now() - frame).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        run.ended = !host.HasRoutines();
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        engine::GameObject::Destroy(object);
        harness->Step();
        engine::Log::SetSink(previous);
        return run;
    }

    TestHttpsServer server;
    std::unique_ptr<engine::Harness> harness;
    // Put back as they were when the test ends.
    testenv::ScopedEnv serverVariable{InGameMessage::SERVER_VARIABLE};
    testenv::ScopedEnv caFileVariable{InGameMessage::CA_FILE_VARIABLE};
};

} // namespace doorsworth::testing
