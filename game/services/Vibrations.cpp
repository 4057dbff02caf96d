/*
 * Turns the hub's OnDidozAfraid event into a vibration or a rumble. The single instance subscribes
 * in its constructor and unsubscribes in its destructor, so it has to be created once, through
 * Instance or Touch, before it reacts to anything.
 */
#include "services/Vibrations.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"

#include "engine/haptics/Haptics.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace doorsworth {

namespace {

std::unique_ptr<Vibrations>& Slot() {
    struct Held {
        std::unique_ptr<Vibrations> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

} // namespace

Vibrations& Vibrations::Instance() {
    auto& instance = Slot();
    if (!instance) {
        // The constructor is private, which rules out std::make_unique.
        instance.reset(new Vibrations());
    }
    return *instance;
}

void Vibrations::ResetInstance() {
    Slot().reset();
}

Vibrations::Vibrations() {
    GameEventManager::Instance().OnDidozAfraid.Subscribe(this, &Vibrations::OnDidozAfraid);
}

Vibrations::~Vibrations() {
    // The subscription was made with this object's address, so it must end before the object does.
    GameEventManager::Instance().OnDidozAfraid.Unsubscribe(this, &Vibrations::OnDidozAfraid);
}

void Vibrations::OnDidozAfraid() {
    // Read at each event, so a changed option counts from the next fright; with nothing stored,
    // vibration is on.
    if (!Prefs::Instance().GetBool(Constants::KEY_VIBRATION, true)) {
        return;
    }
    engine::Haptics& haptics = engine::Haptics::Instance();
    switch (engine::Platform::Current()) {
    case engine::PlatformId::Android:
    case engine::PlatformId::IPhone:
        haptics.VibrateDevice();
        break;
    case engine::PlatformId::Standalone:
        haptics.RumbleGamepads(RUMBLE_STRENGTH, RUMBLE_STRENGTH, RUMBLE_MILLISECONDS);
        break;
    case engine::PlatformId::TvOS:
        break;
    }
}

} // namespace doorsworth
