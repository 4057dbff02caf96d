#include "startup/Boot.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Logger.h"
#include "core/Prefs.h"
#include "core/UnseededRandom.h"
#include "model/GameRecords.h"
#include "model/GameStats.h"

#include "engine/platform/Platform.h"

#include <array>
#include <memory>
#include <utility>

namespace doorsworth {

namespace {

struct BootState {
    std::unique_ptr<Boot> instance;
    Boot::Services services;
    Boot::StepObserver observer;
    std::string quality;
};

BootState& State() {
    struct Held {
        BootState state;
    };
    return GameServices::Current().State().Get<Held>().state;
}

void Step(std::string_view name) {
    if (State().observer) {
        State().observer(name);
    }
}

void Call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

// Phones vibrate; a desktop rumbles the pads that can. Apple TV has neither.
bool PlatformVibrates() {
    return engine::Platform::Current() != engine::PlatformId::TvOS;
}

} // namespace

void Boot::SetServices(Services services) {
    State().services = std::move(services);
}

Boot* Boot::Instance() {
    return State().instance.get();
}

void Boot::Touch() {
    BootState& state = State();
    if (state.instance) {
        return;
    }
    // The instance exists before the sequence runs, so that a service touching Boot from its
    // constructor does not start it a second time.
    state.instance.reset(new Boot());
    state.instance->BootGame();
}

void Boot::SetQualitySettings(const std::string& name) {
    static constexpr std::array<std::string_view, 4> presets{
        Constants::QUALITY_STANDALONE, Constants::QUALITY_GOOD, Constants::QUALITY_NORMAL,
        Constants::QUALITY_LOW};
    for (std::string_view preset : presets) {
        if (preset == name) {
            State().quality = name;
            return;
        }
    }
}

const std::string& Boot::QualitySettings() {
    return State().quality;
}

void Boot::SetStepObserver(StepObserver observer) {
    State().observer = std::move(observer);
}

void Boot::ResetInstance() {
    State().instance.reset();
}

void Boot::BootGame() {
    SeedRandom();
    ConfigureEngine();
    ConfigureLogger();
    InitLoc();
    InitNotifications();
    InitAudio();
    InitStats();
    InitAnalytics();
    InitMenus();
    if (PlatformVibrates()) {
        InitVibrations();
    }
    LaunchGame();
}

void Boot::SeedRandom() {
    Step("SeedRandom");
    UnseededRandom::SeedFromTickCount();
}

// Our engine reports its failed checks through its log and never stops the game for them, so
// there is nothing to switch here.
void Boot::ConfigureEngine() {
    Step("ConfigureEngine");
}

void Boot::ConfigureLogger() {
    Step("ConfigureLogger");
    for (const char* tag : {"GAME", "UTILS", "PROGRESSION", "PREFS", "SOCIAL", "PUSHWOOSH"}) {
        Logger::ConfigureFilter(tag, LogLevel::LOG_NONE);
    }
}

void Boot::InitLoc() {
    Step("InitLoc");
    Prefs& prefs = Prefs::Instance();
    if (!prefs.HasKey(FORCE_LANGUAGE)) {
        return;
    }
    if (State().services.SetLanguage) {
        State().services.SetLanguage(prefs.GetString(FORCE_LANGUAGE, ""));
    }
}

void Boot::InitNotifications() {
    Step("InitNotifications");
    Prefs& prefs = Prefs::Instance();
    // The very first start schedules no reminder; every later one pushes them back.
    if (prefs.GetBool(FIRST_BOOT, true)) {
        prefs.SetBool(FIRST_BOOT, false);
        return;
    }
    Call(State().services.RescheduleReminders);
}

void Boot::InitAudio() {
    Step("InitAudio");
    Call(State().services.StartAudio);
}

void Boot::InitStats() {
    Step("InitStats");
    GameStats::Instance().OnNewSession();
    GameRecords::Touch();
}

void Boot::InitAnalytics() {
    Step("InitAnalytics");
    Call(State().services.StartAnalytics);
}

void Boot::InitMenus() {
    Step("InitMenus");
    Call(State().services.StartMenus);
}

void Boot::InitVibrations() {
    Step("InitVibrations");
    Call(State().services.StartVibrations);
}

void Boot::LaunchGame() {
    Step("LaunchGame");
    GameEventManager::Instance().DispatchLaunchGame();
}

} // namespace doorsworth
