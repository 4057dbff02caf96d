#include "support/EventRecorder.h"

#include <algorithm>

namespace doorsworth::testing {

namespace {
std::string Text(Door door) {
    return DoorName(door);
}
std::string Text(GameType type) {
    return GameTypeName(type);
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(const std::string& value) {
    return "\"" + value + "\"";
}
} // namespace

template <std::size_t I, typename... Args>
void EventRecorder::Record(Args... args) {
    std::vector<std::string> parts{Text(args)...};
    std::string line = std::string(names_[I]) + "(";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        line += (i == 0 ? "" : ", ") + parts[i];
    }
    events_.push_back(line + ")");
}

template <std::size_t I, typename... Args>
void EventRecorder::Hook(EventSlot<Args...>& slot, const char* name) {
    if (names_.size() <= I) {
        names_.resize(I + 1);
    }
    names_[I] = name;
    slot.Subscribe(this, &EventRecorder::Record<I, Args...>);
}

template <std::size_t I, typename... Args>
void EventRecorder::Unhook(EventSlot<Args...>& slot) {
    slot.Unsubscribe(this, &EventRecorder::Record<I, Args...>);
}

EventRecorder::EventRecorder() {
    auto& hub = GameEventManager::Instance();
    Hook<0>(hub.OnLeft, "OnLeft");
    Hook<1>(hub.OnRight, "OnRight");
    Hook<2>(hub.OnCorrectDoorSelected, "OnCorrectDoorSelected");
    Hook<3>(hub.OnMenuLeft, "OnMenuLeft");
    Hook<4>(hub.OnMenuRight, "OnMenuRight");
    Hook<5>(hub.OnMenuUp, "OnMenuUp");
    Hook<6>(hub.OnMenuDown, "OnMenuDown");
    Hook<7>(hub.OnWrongDoorSelected, "OnWrongDoorSelected");
    Hook<8>(hub.OnCurrentRoomTransitionCompleted, "OnCurrentRoomTransitionCompleted");
    Hook<9>(hub.OnCurrentRoomTransition, "OnCurrentRoomTransition");
    Hook<10>(hub.OnLevelCompleted, "OnLevelCompleted");
    Hook<11>(hub.OnGameCompleted, "OnGameCompleted");
    Hook<12>(hub.OnPlayerProgressAgainstBoss, "OnPlayerProgressAgainstBoss");
    Hook<13>(hub.OnPlayerFinishHim, "OnPlayerFinishHim");
    Hook<14>(hub.OnBossFinishHim, "OnBossFinishHim");
    Hook<15>(hub.OnGameSceneLoaded, "OnGameSceneLoaded");
    Hook<16>(hub.OnPauseMenuOpened, "OnPauseMenuOpened");
    Hook<17>(hub.OnPauseMenuClosed, "OnPauseMenuClosed");
    Hook<18>(hub.OnChallengeModeTimerFinished, "OnChallengeModeTimerFinished");
    Hook<19>(hub.OnAnimationCompleted, "OnAnimationCompleted");
    Hook<20>(hub.OnBossIntroAnimationEnded, "OnBossIntroAnimationEnded");
    Hook<21>(hub.OnDidozFootstep, "OnDidozFootstep");
    Hook<22>(hub.OnDidozAfraid, "OnDidozAfraid");
    Hook<23>(hub.OnDoorOpen, "OnDoorOpen");
    Hook<24>(hub.OnBossFail, "OnBossFail");
    Hook<25>(hub.OnBossHit, "OnBossHit");
    Hook<26>(hub.OnBossIntro, "OnBossIntro");
    Hook<27>(hub.OnDidozLastHitBoss, "OnDidozLastHitBoss");
    Hook<28>(hub.OnDidozDeath, "OnDidozDeath");
    Hook<29>(hub.OnNewGame, "OnNewGame");
    Hook<30>(hub.OnContinueGame, "OnContinueGame");
    Hook<31>(hub.OnLaunchGame, "OnLaunchGame");
    Hook<32>(hub.OnUpdateSessionDuration, "OnUpdateSessionDuration");
    Hook<33>(hub.OnDefeatBoss, "OnDefeatBoss");
    Hook<34>(hub.OnGameSceneDestroyed, "OnGameSceneDestroyed");
    Hook<35>(hub.OnCorrectLeftBossInput, "OnCorrectLeftBossInput");
    Hook<36>(hub.OnWrongLeftBossInput, "OnWrongLeftBossInput");
    Hook<37>(hub.OnCorrectRightBossInput, "OnCorrectRightBossInput");
    Hook<38>(hub.OnWrongRightBossInput, "OnWrongRightBossInput");
    Hook<39>(hub.OnPressSelectedButton, "OnPressSelectedButton");
    Hook<40>(hub.OnSelectPreviousMenuItem, "OnSelectPreviousMenuItem");
    Hook<41>(hub.OnSelectNextMenuItem, "OnSelectNextMenuItem");
    Hook<42>(hub.OnAnimationSkipped, "OnAnimationSkipped");
    Hook<43>(hub.OnGooglePlayLogin, "OnGooglePlayLogin");
    Hook<44>(hub.OnGooglePlayLogout, "OnGooglePlayLogout");
    Hook<45>(hub.OnRestartTimer, "OnRestartTimer");
}

EventRecorder::~EventRecorder() {
    auto& hub = GameEventManager::Instance();
    Unhook<0>(hub.OnLeft);
    Unhook<1>(hub.OnRight);
    Unhook<2>(hub.OnCorrectDoorSelected);
    Unhook<3>(hub.OnMenuLeft);
    Unhook<4>(hub.OnMenuRight);
    Unhook<5>(hub.OnMenuUp);
    Unhook<6>(hub.OnMenuDown);
    Unhook<7>(hub.OnWrongDoorSelected);
    Unhook<8>(hub.OnCurrentRoomTransitionCompleted);
    Unhook<9>(hub.OnCurrentRoomTransition);
    Unhook<10>(hub.OnLevelCompleted);
    Unhook<11>(hub.OnGameCompleted);
    Unhook<12>(hub.OnPlayerProgressAgainstBoss);
    Unhook<13>(hub.OnPlayerFinishHim);
    Unhook<14>(hub.OnBossFinishHim);
    Unhook<15>(hub.OnGameSceneLoaded);
    Unhook<16>(hub.OnPauseMenuOpened);
    Unhook<17>(hub.OnPauseMenuClosed);
    Unhook<18>(hub.OnChallengeModeTimerFinished);
    Unhook<19>(hub.OnAnimationCompleted);
    Unhook<20>(hub.OnBossIntroAnimationEnded);
    Unhook<21>(hub.OnDidozFootstep);
    Unhook<22>(hub.OnDidozAfraid);
    Unhook<23>(hub.OnDoorOpen);
    Unhook<24>(hub.OnBossFail);
    Unhook<25>(hub.OnBossHit);
    Unhook<26>(hub.OnBossIntro);
    Unhook<27>(hub.OnDidozLastHitBoss);
    Unhook<28>(hub.OnDidozDeath);
    Unhook<29>(hub.OnNewGame);
    Unhook<30>(hub.OnContinueGame);
    Unhook<31>(hub.OnLaunchGame);
    Unhook<32>(hub.OnUpdateSessionDuration);
    Unhook<33>(hub.OnDefeatBoss);
    Unhook<34>(hub.OnGameSceneDestroyed);
    Unhook<35>(hub.OnCorrectLeftBossInput);
    Unhook<36>(hub.OnWrongLeftBossInput);
    Unhook<37>(hub.OnCorrectRightBossInput);
    Unhook<38>(hub.OnWrongRightBossInput);
    Unhook<39>(hub.OnPressSelectedButton);
    Unhook<40>(hub.OnSelectPreviousMenuItem);
    Unhook<41>(hub.OnSelectNextMenuItem);
    Unhook<42>(hub.OnAnimationSkipped);
    Unhook<43>(hub.OnGooglePlayLogin);
    Unhook<44>(hub.OnGooglePlayLogout);
    Unhook<45>(hub.OnRestartTimer);
}

std::size_t EventRecorder::Count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(events_.begin(), events_.end(), [&](const std::string& line) {
            return line.compare(0, name.size() + 1, name + "(") == 0;
        }));
}

} // namespace doorsworth::testing
