/*
 * Gives LoadingScreen the name of the next scene at start, so that the transition can be launched
 * later by a bare call. Go passes no name and relies on Start having run first.
 */
#include "ui/SplashScreen.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioResources.h"
#include "ui/LoadingScreen.h"

namespace doorsworth {

void SplashScreen::Describe(engine::TypeBuilder<SplashScreen> type) {
    using S = SplashScreen;
    type.Field("nextSceneName", &S::nextSceneName)
        .Asset(
            "clip", "AudioClip",
            [](S& s, const std::string& path) { s.clip = engine::AudioResources::Clip(path); },
            [](const S& s) { return s.clip ? s.clip->Name() : std::string(); })
        .Operation("Go", &S::Go)
        .Operation("PlaySound", &S::PlaySound);
}

void SplashScreen::Start() {
    LoadingScreen::SetNextScene(nextSceneName);
}

void SplashScreen::Go() {
    LoadingScreen::StartTransition();
}

void SplashScreen::PlaySound() {
    // A missing clip, like a missing effect source below, leaves the splash silent and stops
    // nothing else.
    if (!clip) {
        return;
    }
    if (engine::AudioSource* source = AudioManager::Instance().SfxSource1()) {
        source->PlayOneShot(clip);
    }
}

} // namespace doorsworth
