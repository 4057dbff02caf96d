#include "ui/SplashScreen.h"

#include "audio/AudioManager.h"
#include "ui/LoadingScreen.h"

namespace doorsworth {

void SplashScreen::Start() {
    LoadingScreen::SetNextScene(nextSceneName);
}

void SplashScreen::Go() {
    LoadingScreen::StartTransition();
}

void SplashScreen::PlaySound() {
    if (!clip) {
        return;
    }
    if (engine::AudioSource* source = AudioManager::Instance().SfxSource1()) {
        source->PlayOneShot(clip);
    }
}

} // namespace doorsworth
