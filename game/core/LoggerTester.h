#pragma once

#include "engine/core/Component.h"

#include <string>

namespace doorsworth {

// A scene component for trying the logger's filters out: when first active it configures "AI"
// at LOG_WARNING, "NETWORK" at LOG_INFO and "SYSTEM" at LOG_DEBUG; every 0.5 to 2 seconds of
// game time it picks one of the three tags at random and counts a message; after 4 seconds it
// configures "BACKEND" at LOG_INFO, once. It writes nothing itself.
class LoggerTester : public engine::Component {
public:
    static constexpr const char* TAGS[] = {"AI", "NETWORK", "SYSTEM"};
    static constexpr float MIN_INTERVAL = 0.5f;
    static constexpr float MAX_INTERVAL = 2.0f;
    static constexpr float BACKEND_DELAY = 4.0f;

    void Awake() override;
    void Update() override;

    // Messages counted so far (the first is 1) and the tag picked for the last one.
    int MessageNumber() const { return messageNumber_; }
    const std::string& LastTag() const { return lastTag_; }
    bool BackendConfigured() const { return backendConfigured_; }

private:
    float sinceMessage_ = 0.0f;
    float sinceStart_ = 0.0f;
    float nextMessage_ = MIN_INTERVAL;
    int messageNumber_ = 0;
    std::string lastTag_;
    bool backendConfigured_ = false;
};

} // namespace doorsworth
