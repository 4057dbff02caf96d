#include "ui/LoadingScreen.h"

#include "core/Constants.h"
#include "core/GameServices.h"
#include "model/GameProgression.h"

#include "engine/audio/AudioResources.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cstdint>

namespace doorsworth {

void LoadingScreen::Describe(engine::TypeBuilder<LoadingScreen> type) {
    using L = LoadingScreen;
    type.Field("useProgress", &L::useProgress)
        .Field("progressIndicator20", &L::progressIndicator20)
        .Field("progressIndicator40", &L::progressIndicator40)
        .Field("progressIndicator60", &L::progressIndicator60)
        .Field("progressIndicator80", &L::progressIndicator80)
        .Field("progressIndicator100", &L::progressIndicator100)
        .Field("loadingScreenPanel", &L::loadingScreenPanel)
        .Field("transitionSceneName", &L::transitionSceneName)
        .Field("minLoadingScreenDuration", &L::minLoadingScreenDuration);
}

namespace {
struct TransitionState {
    std::string nextSceneName;
    // Set while a loading screen works, cleared when it has handed over to the next scene (or
    // is destroyed before).
    bool inProgress = false;
    // The frame in which a transition scene was last asked for: it is under way from then on,
    // though its loading screen starts only a frame later.
    std::int64_t requestFrame = -1;
};

TransitionState& State() {
    struct Held {
        TransitionState state;
    };
    return GameServices::Current().State().Get<Held>().state;
}

bool SceneExists(const std::string& name) {
    return !name.empty() && engine::Resources::Exists("Scene", "Scenes/" + name);
}

void Enable(engine::Image* indicator) {
    if (indicator != nullptr) {
        indicator->SetEnabled(true);
    }
}
} // namespace

void LoadingScreen::SetNextScene(const std::string& nextScene) {
    State().nextSceneName = nextScene;
}

const std::string& LoadingScreen::NextSceneName() {
    return State().nextSceneName;
}

bool LoadingScreen::InProgress() {
    const TransitionState& state = State();
    const std::int64_t now = engine::Time::FrameCount();
    return state.inProgress ||
           (state.requestFrame >= 0 && now >= state.requestFrame && now - state.requestFrame <= 1);
}

bool LoadingScreen::StartTransition() {
    TransitionState& state = State();
    if (!SceneExists(state.nextSceneName)) {
        engine::Log::Error("LoadingScreen: there is no scene '" + state.nextSceneName +
                           "'; staying in '" + engine::SceneManager::ActiveSceneName() + "'");
        return false;
    }
    if (InProgress()) {
        engine::Log::Warning("LoadingScreen: a scene change is already under way; '" +
                             state.nextSceneName + "' is not started again");
        return false;
    }
    const GameProgression& progression = GameProgression::Instance();
    const bool map = state.nextSceneName == Constants::SceneGame && !progression.IsInfiniteMode() &&
                     !progression.IsChallengeMode();
    const char* transition = map ? Constants::SceneTransitionMap : Constants::SceneTransition;
    if (!engine::SceneManager::LoadScene(transition)) {
        return false;
    }
    state.requestFrame = engine::Time::FrameCount();
    return true;
}

void LoadingScreen::Start() {
    loadedListener = engine::SceneManager::AddLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode) {
            nextSceneFullyLoaded = true;
            // Objects the new scene makes while it starts belong to it, not to the loading
            // screen that is about to go.
            if (scene.Name() == NextSceneName()) {
                engine::SceneManager::SetActiveScene(scene);
            }
        });
    nextSceneFullyLoaded = false;
    State().inProgress = true;
    State().requestFrame = -1;
    Object().SetAsLastSibling();
    if (loadingScreenPanel) {
        loadingScreenPanel->SetActive(true);
    }
    StartRoutine(LoadRoutine());
}

void LoadingScreen::OnDestroy() {
    engine::SceneManager::RemoveListener(loadedListener);
    State().inProgress = false;
}

void LoadingScreen::ShowProgress(float progress) {
    Enable(progressIndicator20.Get());
    if (progress >= 0.2f) {
        Enable(progressIndicator40.Get());
    }
    if (progress >= 0.4f) {
        Enable(progressIndicator60.Get());
    }
    if (progress >= 0.6f) {
        Enable(progressIndicator80.Get());
    }
    if (progress >= 0.8f) {
        Enable(progressIndicator100.Get());
    }
}

engine::Routine LoadingScreen::LoadRoutine() {
    // Summed in double: sixty float steps of 1/60 fall short of one second and would cost a
    // frame.
    double timeSinceStart = 0.0;
    co_await engine::WaitForOperation(engine::Resources::UnloadUnused());
    // Memory is ours to free: what the cache no longer holds went with the unload above.
    // The display is drawn once before the next scene's file is read: its first frame has its
    // own pictures to make. That frame counts towards the least duration.
    co_await engine::NextFrame();
    timeSinceStart += engine::Time::UnscaledDeltaTime();
    const std::string next = NextSceneName();
    auto load = engine::SceneManager::LoadSceneAsync(next, engine::LoadSceneMode::Additive);
    if (!load->Succeeded()) {
        // Checked before the transition began, so only a file that broke since lands here.
        engine::Log::Error("LoadingScreen: '" + next + "' did not load");
        if (next != Constants::SceneMainMenu) {
            SetNextScene(Constants::SceneMainMenu);
            load = engine::SceneManager::LoadSceneAsync(Constants::SceneMainMenu,
                                                        engine::LoadSceneMode::Additive);
        }
        if (!load->Succeeded()) {
            State().inProgress = false;
            co_return;
        }
    }
    load->allowSceneActivation = false;
    // The scene's sounds decode on threads of their own from its load on, and the candles follow
    // them; building the scene waits for any still under way. The display's length stays a
    // matter of frames, so that a seeded or replayed run plays the same frames every time.
    const std::size_t clips =
        std::max<std::size_t>(engine::AudioResources::PreloadsUnfinished(), 1);
    // Real time: a scene left with the game clock stopped (the pause menu) must still go.
    while (!load->IsDone() && timeSinceStart <= static_cast<double>(minLoadingScreenDuration)) {
        timeSinceStart += engine::Time::UnscaledDeltaTime();
        if (useProgress) {
            const auto unfinished =
                static_cast<float>(engine::AudioResources::PreloadsUnfinished());
            ShowProgress(std::min(load->Progress(), 1.0f - unfinished / static_cast<float>(clips)));
        }
        co_await engine::NextFrame();
    }
    load->allowSceneActivation = true;
    co_await engine::NextFrame();
    while (!nextSceneFullyLoaded) {
        co_await engine::NextFrame();
    }
    // The new scene may keep its world hidden under the display while its pictures are made
    // ready (the room scene does, for a few frames): the display stays until it is drawn.
    for (int frame = 0; frame < MAX_HIDDEN_FRAMES; ++frame) {
        const engine::RenderSystem* render = engine::RenderSystem::Current();
        if (render == nullptr || render->HiddenScene() == nullptr) {
            break;
        }
        co_await engine::NextFrame();
    }
    if (useProgress) {
        ShowProgress(1.0f);
    }
    State().inProgress = false;
    const std::string own =
        transitionSceneName.empty() ? Object().OwnerScene().Name() : transitionSceneName;
    engine::SceneManager::UnloadSceneAsync(own);
}

} // namespace doorsworth
