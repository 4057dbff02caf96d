/*
 * Advances two clocks by the same frame time: one restarts after each random interval and counts a
 * message, the other keeps growing and triggers a single late configuration.
 */
#include "core/LoggerTester.h"

#include "core/Logger.h"
#include "core/UnseededRandom.h"

#include "engine/time/Time.h"

namespace doorsworth {

void LoggerTester::Awake() {
    Logger::ConfigureFilter("AI", LogLevel::LOG_WARNING);
    Logger::ConfigureFilter("NETWORK", LogLevel::LOG_INFO);
    Logger::ConfigureFilter("SYSTEM", LogLevel::LOG_DEBUG);
    nextMessage_ = UnseededRandom::Range(MIN_INTERVAL, MAX_INTERVAL);
}

void LoggerTester::Update() {
    const float delta = engine::Time::DeltaTime();
    sinceMessage_ += delta;
    sinceStart_ += delta;
    if (sinceMessage_ >= nextMessage_) {
        lastTag_ = TAGS[UnseededRandom::Range(0, 3)];
        // The overshoot is dropped: with an interval of 0.5 and frames of 0.2, the message comes
        // at 0.6 and the next wait starts from 0.
        sinceMessage_ = 0.0f;
        nextMessage_ = UnseededRandom::Range(MIN_INTERVAL, MAX_INTERVAL);
        ++messageNumber_;
    }
    if (!backendConfigured_ && sinceStart_ > BACKEND_DELAY) {
        Logger::ConfigureFilter("BACKEND", LogLevel::LOG_INFO);
        backendConfigured_ = true;
    }
}

} // namespace doorsworth
