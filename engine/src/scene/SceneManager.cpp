/*
 * Keeps the list of open scenes and changes it through a queue of load and unload requests. A load
 * reads and checks its file at once, but the scene is built only when ProcessRequests or
 * FlushRequests reaches the request, in the order asked. Activate and Unload do the change itself
 * and then tell the listeners. All state belongs to the current engine context, and the kept scene
 * is stored apart from the others, so a Single load leaves it open.
 */
#include "engine/scene/SceneManager.h"

#include "core/ComponentLifecycle.h"
#include "engine/context/EngineContext.h"
#include "engine/data/DataReader.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "scene/OpenScenes.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

// Gathers the access to the private fields of AsyncOperation in one place, so that the functions
// below can report progress and completion.
struct AsyncOperationControl {
    static void SetProgress(AsyncOperation& op, float progress) { op.progress_ = progress; }
    static float Progress(const AsyncOperation& op) { return op.progress_; }
    static void Finish(AsyncOperation& op, bool succeeded) {
        op.progress_ = 1.0f;
        op.done_ = true;
        op.succeeded_ = succeeded;
    }
    static void SetName(AsyncOperation& op, std::string_view name) {
        op.sceneName_ = std::string(name);
    }
};

namespace {

using Control = AsyncOperationControl;

// A load carries its parsed data, so applying it needs no file access. The operation is null for
// LoadScene, whose caller gets no handle to follow.
struct Request {
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<const SceneData> data;
    std::shared_ptr<AsyncOperation> operation;
};

// Scenes are held by unique_ptr, so a Scene keeps its address when the vector grows or shrinks.
// The active pointer owns nothing and refers to an element of scenes, not to the kept scene.
struct ManagerState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::deque<Request> requests;
    std::map<int, SceneManager::LoadedListener> loaded;
    std::map<int, SceneManager::UnloadedListener> unloaded;
    int nextListener = 1;
};
// The context unloads the scenes before any of its other state goes, since their components
// may still use it; the app and the harness unload everything themselves before that.
ManagerState& State() {
    EngineContext& context = EngineContext::Current();
    if (ManagerState* state = context.State().Find<ManagerState>()) {
        return *state;
    }
    // Registered only when the state is first created, so a context gets this hook once. The early
    // return above covers later calls, including those Reset makes itself.
    context.AtTeardown([] { SceneManager::Reset(); });
    return context.State().Get<ManagerState>();
}

// Reads and checks a scene file; null (logged) when it cannot be used.
std::shared_ptr<const SceneData> ReadSceneFile(std::string_view name) {
    std::string path = "Scenes/" + std::string(name);
    auto file = Resources::Locate("Scene", path);
    if (!file) {
        Log::Error("Scene '" + std::string(name) + "' not found (no " + path +
                   ".yaml under the resources)");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<DataError> errors;
    auto data = DataReader::ReadScene(text.str(), path + file->extension().string(), errors);
    if (!data) {
        for (const DataError& e : errors) {
            Log::Error(e.ToString());
        }
        Log::Error("Scene '" + std::string(name) + "' is not loaded: its file has errors");
        return nullptr;
    }
    // The scene goes by the name it was asked under, which is what GetSceneByName compares later.
    data->name = std::string(name);
    // What the scene plays decodes in the background from now on: under a loading screen while
    // it holds the scene back, side by side with the build otherwise.
    for (const ObjectData& root : data->roots) {
        Resources::PreloadAssetsOf(root);
    }
    return std::make_shared<const SceneData>(std::move(*data));
}

template <class Listeners, class... Args>
void Notify(const Listeners& listeners, Args&... args) {
    auto copy = listeners; // a listener may remove itself
    for (auto& [id, listener] : copy) {
        if (listener) {
            listener(args...);
        }
    }
}

// The objects are destroyed while the scene is still listed, so code run by OnDestroy can still
// find it. The position is looked up only afterwards, because that code may have changed the list.
void Unload(Scene& scene) {
    ManagerState& s = State();
    scene.DestroyAll();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(),
                           [&scene](const auto& p) { return p.get() == &scene; });
    if (it == s.scenes.end()) {
        return;
    }
    // Held here until the function ends, so that the listeners receive a scene that still exists,
    // though it is empty and no longer listed.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    ComponentLifecycle::HierarchyChanged();
    if (s.active == owned.get()) {
        // The active role falls to the first scene still open, or to none.
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    }
    const Scene& gone = *owned;
    // One line per change, so that a player's log shows the road taken.
    Log::Plain("Scene: unloaded " + gone.Name());
    Notify(s.unloaded, gone);
}

void Activate(Request& request) {
    ManagerState& s = State();
    if (request.mode == LoadSceneMode::Single) {
        // From the last loaded to the first. The kept scene is not in this list and stays.
        while (!s.scenes.empty()) {
            Unload(*s.scenes.back());
        }
    }
    auto scene = std::make_unique<Scene>(request.name);
    Scene& placed = *scene;
    // The scene is listed, and made active where that applies, before it is built, so that
    // components starting up during the build find it in place. Listeners hear of it only when the
    // build is complete.
    s.scenes.push_back(std::move(scene));
    ComponentLifecycle::HierarchyChanged();
    if (request.mode == LoadSceneMode::Single || s.active == nullptr) {
        s.active = &placed;
    }
    ObjectBuilder::BuildScene(*request.data, placed, true);
    Log::Plain("Scene: loaded " + placed.Name());
    Notify(s.loaded, placed, request.mode);
}

// Applies the first request if it can go now; false when the queue is empty or held.
bool ApplyFront() {
    ManagerState& s = State();
    if (s.requests.empty()) {
        return false;
    }
    Request& front = s.requests.front();
    if (front.kind == Request::Kind::Load) {
        // A load whose caller holds it back also stops everything queued behind it, which keeps
        // the changes in the order asked. Its progress rests at 0.9 until activation is allowed.
        if (front.operation && !front.operation->allowSceneActivation) {
            Control::SetProgress(*front.operation, 0.9f);
            return false;
        }
    }
    // Taken off the queue before it runs, because building or destroying a scene can add requests
    // or apply them, and the same request must not be met twice.
    Request request = std::move(front);
    s.requests.pop_front();
    if (request.kind == Request::Kind::Load) {
        Activate(request);
    } else if (Scene* scene = SceneManager::GetSceneByName(request.name)) {
        Unload(*scene);
    }
    if (request.operation) {
        Control::Finish(*request.operation, true);
    }
    return true;
}

// An operation that is already done, with progress 1 and succeeded false, so a caller that waits
// for the end does not wait forever and can still tell that it failed.
std::shared_ptr<AsyncOperation> FailedOperation(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Control::SetName(*op, name);
    Control::Finish(*op, false);
    return op;
}

} // namespace

// Builds a new vector at each call, so a caller can walk it while the manager's own list changes;
// the pointers in it do not keep scenes alive.
std::vector<Scene*> AllOpenScenes() {
    ManagerState& s = State();
    std::vector<Scene*> out;
    out.reserve(s.scenes.size() + 1);
    for (const auto& scene : s.scenes) {
        out.push_back(scene.get());
    }
    if (s.kept) {
        out.push_back(s.kept.get());
    }
    return out;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // The result tells whether the file was found and valid. The scene itself is not open yet when
    // this returns.
    auto data = ReadSceneFile(name);
    if (!data) {
        return false;
    }
    State().requests.push_back({Request::Kind::Load, std::string(name), mode, data, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    auto data = ReadSceneFile(name);
    if (!data) {
        return FailedOperation(name);
    }
    auto op = std::make_shared<AsyncOperation>();
    Control::SetName(*op, name);
    State().requests.push_back({Request::Kind::Load, std::string(name), mode, data, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // Only open scenes count: one whose load is still in the queue is not found and gives a failed
    // operation.
    if (GetSceneByName(name) == nullptr) {
        Log::Warning("UnloadSceneAsync: no open scene is named '" + std::string(name) + "'");
        return FailedOperation(name);
    }
    auto op = std::make_shared<AsyncOperation>();
    Control::SetName(*op, name);
    State().requests.push_back(
        {Request::Kind::Unload, std::string(name), LoadSceneMode::Additive, nullptr, op});
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return State().active;
}

std::string SceneManager::ActiveSceneName() {
    Scene* active = GetActiveScene();
    return active != nullptr ? active->Name() : std::string();
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // The kept scene is not among these, so it cannot be made active.
    for (const auto& s : State().scenes) {
        if (s.get() == &scene) {
            State().active = &scene;
            return true;
        }
    }
    Log::Warning("SetActiveScene: '" + scene.Name() + "' is not an open scene");
    return false;
}

// With the same scene loaded twice, the one opened first is returned. The kept scene is not
// searched.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : State().scenes) {
        if (s->Name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

std::size_t SceneManager::SceneCount() {
    return State().scenes.size();
}

Scene& SceneManager::GetSceneAt(std::size_t index) {
    // An index out of range throws std::out_of_range.
    return *State().scenes.at(index);
}

// Opens an empty scene at once, without the queue and without telling the loaded listeners. It
// becomes active only if no scene was.
Scene& SceneManager::CreateScene(std::string name) {
    ManagerState& s = State();
    s.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    ComponentLifecycle::HierarchyChanged();
    if (s.active == nullptr) {
        s.active = s.scenes.back().get();
    }
    return *s.scenes.back();
}

// Made at the first call, and the same object is returned until Reset destroys it.
Scene& SceneManager::KeptScene() {
    ManagerState& s = State();
    if (!s.kept) {
        s.kept = std::make_unique<Scene>(std::string(KEPT_SCENE_NAME));
        ComponentLifecycle::HierarchyChanged();
    }
    return *s.kept;
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
    // Both kinds of listener draw from one counter, so an id belongs to one of them only and
    // RemoveListener can erase it from both maps.
    int id = State().nextListener++;
    State().loaded[id] = std::move(listener);
    return id;
}

int SceneManager::AddUnloadedListener(UnloadedListener listener) {
    int id = State().nextListener++;
    State().unloaded[id] = std::move(listener);
    return id;
}

void SceneManager::RemoveListener(int id) {
    State().loaded.erase(id);
    State().unloaded.erase(id);
}

void SceneManager::ProcessRequests() {
    // Only what was asked before this frame: loads requested by the new scene's Awake wait for
    // the next frame, like any other request.
    std::size_t count = State().requests.size();
    // The count is taken before the loop, since applying a request may add more. With three queued
    // and the second held, the first is applied and the other two wait for a later call.
    for (std::size_t i = 0; i < count && ApplyFront(); ++i) {
    }
    // What is still waiting has its file read and checked already, so only the activation is left
    // and progress goes up to 0.9. The test avoids lowering any value.
    for (Request& r : State().requests) {
        if (r.operation && r.kind == Request::Kind::Load &&
            Control::Progress(*r.operation) < 0.9f) {
            Control::SetProgress(*r.operation, 0.9f);
        }
    }
}

void SceneManager::FlushRequests() {
    // Unlike ProcessRequests, this also applies requests added along the way. The limit stops
    // scenes that keep loading one another, and a held load ends the loop as well.
    for (int guard = 0; guard < 1000 && ApplyFront(); ++guard) {
    }
}

void SceneManager::Reset() {
    ManagerState& s = State();
    // Requests and listeners go first, so the unloads below notify none of the listeners
    // registered so far and no load queued earlier is applied.
    s.requests.clear();
    s.loaded.clear();
    s.unloaded.clear();
    while (!s.scenes.empty()) {
        Unload(*s.scenes.back());
    }
    // The kept scene comes after the others, because code run while they are destroyed may still
    // use it or move objects into it.
    if (s.kept) {
        s.kept->DestroyAll();
        s.kept.reset();
        ComponentLifecycle::HierarchyChanged();
    }
    s.active = nullptr;
    ComponentLifecycle::ClearPending();
}

} // namespace engine
