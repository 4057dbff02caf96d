/*
 * Keeps one preference store in the current GameServices state, picking its kind by platform when
 * it is first asked for.
 */
#include "core/Prefs.h"

#include "core/GameServices.h"
#include "core/PlatformPrefs.h"
#include "core/QwPrefs.h"

#include "engine/platform/Platform.h"

namespace doorsworth {

namespace {
std::unique_ptr<Prefs>& Store() {
    struct Held {
        std::unique_ptr<Prefs> store;
    };
    return GameServices::Current().State().Get<Held>().store;
}
} // namespace

Prefs& Prefs::Instance() {
    std::unique_ptr<Prefs>& store = Store();
    if (!store) {
        // Built first, kept after: a constructor that throws leaves no half-made store behind.
        std::unique_ptr<Prefs> made;
        if (engine::Platform::Current() == engine::PlatformId::TvOS) {
            made = std::make_unique<PlatformPrefs>();
        } else {
            auto store = std::make_unique<QwPrefs>();
            // Needs the concrete type: Prefs has no such method, so this comes before the move
            // into made.
            store->WriteInBackground();
            made = std::move(store);
        }
        store = std::move(made);
    }
    return *store;
}

void Prefs::SetInstance(std::unique_ptr<Prefs> store) {
    // The old store is destroyed here, so references from earlier Instance() calls dangle; a
    // QwPrefs waits for its pending writes first.
    Store() = std::move(store);
}

} // namespace doorsworth
