#pragma once

#include "engine/platform/Platform.h"

namespace doorsworth {

// Which of the game's platform classes a component has been set up for: Android, Apple TV,
// iPhone (the iOS player, iPads included) and standalone (the desktop players and editors,
// here the desktop build).
struct PlatformSelection {
    bool android = false;
    bool appleTV = false;
    bool iPhone = false;
    bool standalone = false;

    // True when `selected` is set and `platform` is the one running.
    static bool IsCurrentPlatformSelected(engine::PlatformId platform, bool selected) {
        return selected && engine::Platform::Current() == platform;
    }
    // Every platform the game knows is one the selection can name.
    static bool IsCurrentPlatformSupported(engine::PlatformId platform) {
        return platform == engine::PlatformId::Android || platform == engine::PlatformId::TvOS ||
               platform == engine::PlatformId::IPhone || platform == engine::PlatformId::Standalone;
    }
    bool HoldsForCurrentPlatform() const {
        using engine::PlatformId;
        return IsCurrentPlatformSelected(PlatformId::Android, android) ||
               IsCurrentPlatformSelected(PlatformId::TvOS, appleTV) ||
               IsCurrentPlatformSelected(PlatformId::IPhone, iPhone) ||
               IsCurrentPlatformSelected(PlatformId::Standalone, standalone);
    }
};

} // namespace doorsworth
