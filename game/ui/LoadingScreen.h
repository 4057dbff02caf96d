#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

#include <string>

namespace doorsworth {

// The loading screen of a transition scene ("TransitionScreen", "TransitionMap"). Every scene
// change of the game goes through it: the current scenes are replaced by the transition scene,
// whose loading screen loads the next scene added to it with its activation held, shows the
// loading display for at least minLoadingScreenDuration (the five progress indicators light up
// as the load goes, when useProgress is set), lets the new scene start under the display and
// finally unloads its own scene once the new one is in place.
//
// Campaign floors go through "TransitionMap", which shows the mansion map first; everything
// else through "TransitionScreen".
class LoadingScreen : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<LoadingScreen> type);

    static void SetNextScene(const std::string& nextScene);
    static const std::string& NextSceneName();
    // Begins the change to the next scene. A name that names no scene, or a change asked for
    // while another is still under way, is logged and refused: the current scene stays.
    static bool StartTransition();
    // A transition scene has been asked for and its loading screen has not finished yet.
    static bool InProgress();

    void Start() override;
    void OnDestroy() override;

    bool useProgress = false;
    engine::Weak<engine::Image> progressIndicator20;
    engine::Weak<engine::Image> progressIndicator40;
    engine::Weak<engine::Image> progressIndicator60;
    engine::Weak<engine::Image> progressIndicator80;
    engine::Weak<engine::Image> progressIndicator100;
    engine::Weak<engine::GameObject> loadingScreenPanel;
    // The scene to unload at the end; empty means the scene this component belongs to.
    std::string transitionSceneName;
    float minLoadingScreenDuration = 0.0f;

    bool NextSceneFullyLoaded() const { return nextSceneFullyLoaded; }

    // The frames the display may stay for a new scene that keeps its world hidden, at most.
    static constexpr int MAX_HIDDEN_FRAMES = 300;

private:
    engine::Routine LoadRoutine();
    void ShowProgress(float progress);

    bool nextSceneFullyLoaded = false;
    int loadedListener = 0;
};

} // namespace doorsworth
