#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <memory>
#include <string>

namespace doorsworth {

// Lets menu widgets, buttons and animation events reach the audio object, which lives in no
// scene they can point at. Holds nothing; every call goes through AudioManager::Instance().
class AudioBridge : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AudioBridge> type);

    void PlayMenuOver();
    void PlayMenuClick();
    void PlayMenuBack();
    void PlayMenuConfirm();
    void PlayMenuNext();
    void PlayMenuPrevious();
    // One click 0.1 s of game time after the last of a burst of calls.
    void PlayMenuClickAfterDelay();
    void FadeOutMusic();
    void PlayMusic(std::shared_ptr<const engine::AudioClip> soundClip);
    // PlayMusic for data, with the clip's resource path.
    void PlayMusicAtPath(const std::string& clipPath);

    static constexpr double MENU_CLICK_DELAY = 0.1;

private:
    engine::Routine ClickAfterDelay();
};

} // namespace doorsworth
