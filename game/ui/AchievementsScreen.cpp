/*
 * Keeps one opener and its owner in the current game services' state, so a scene can lend its
 * screen to buttons elsewhere; Open runs whichever opener was set last.
 */
#include "ui/AchievementsScreen.h"

#include "core/GameServices.h"

#include "engine/platform/Log.h"

#include <utility>

namespace doorsworth::AchievementsScreen {

namespace {
struct Held {
    Opener opener;
    const void* owner = nullptr;
};
Held& Slot() {
    return GameServices::Current().State().Get<Held>();
}
} // namespace

void SetOpener(Opener opener, const void* owner) {
    Slot() = Held{std::move(opener), owner};
}

// A late clear from an earlier owner leaves a newer opener in place.
void ClearOpener(const void* owner) {
    if (Slot().owner == owner) {
        Slot() = Held{};
    }
}

bool Open() {
    // A copy: opening may replace the opener.
    const Opener opener = Slot().opener;
    if (!opener) {
        engine::Log::Warning("Achievements: no achievements screen in the open scenes");
        return false;
    }
    opener();
    return true;
}

} // namespace doorsworth::AchievementsScreen
