#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The open scenes and their loading, process-wide (main thread only). Scenes are data files
// found by name under the resources folder: "Scenes/<Name>" (Scenes/MainMenu.yaml).
//
// Loads are requests: the file is read and checked at once (a bad file is refused, logged and
// the open scenes stay as they are), and the scene is put in place at the start of the next
// frame, before any Start or Update of that frame. A Single load unloads every other scene
// except the kept one (DontDestroyOnLoad); the newly loaded scene becomes the active one
// when it is loaded alone or when no scene is active.
class SceneManager {
public:
    static constexpr std::string_view KEPT_SCENE_NAME = "DontDestroyOnLoad";

    // Requests the load; false (with a log line) when the scene cannot be read.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Reads the scene over the next frames; progress and held activation on the operation.
    static std::shared_ptr<AsyncOperation>
    LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the start of the next frame. A scene that is not open: done at once, failed.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // The active scene (where new objects go), or null when nothing is open.
    static Scene* GetActiveScene();
    static std::string ActiveSceneName();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    // Open scenes in load order; the kept scene is not counted.
    static std::size_t SceneCount();
    static Scene& GetSceneAt(std::size_t index);
    // An empty scene made at run time (tests, tools); becomes active if none is.
    static Scene& CreateScene(std::string name);
    // The scene of DontDestroyOnLoad objects (created when first needed).
    static Scene& KeptScene();

    // Notifications: when a scene is in place (after its components woke), and when a scene's
    // objects have been destroyed (the Scene& is still readable, empty, during the call).
    // Listeners may request loads from inside.
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedListener = std::function<void(const Scene&)>;
    static int AddLoadedListener(LoadedListener listener);
    static int AddUnloadedListener(UnloadedListener listener);
    static void RemoveListener(int id);

    // Called by the frame loop: applies the requested loads and unloads.
    static void ProcessRequests();
    // Applies requests until none are left, without running a frame (start-up, tests).
    static void FlushRequests();
    // Unloads every scene, the kept one too, and forgets listeners and requests (tests).
    static void Reset();
};

} // namespace engine
