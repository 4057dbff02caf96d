/*
 * Runs one frame of the engine at a time and keeps its systems, quit flag and shutdown listeners
 * in the current EngineContext. Frame drives time, scene requests, component lifecycle and the
 * system phases in a fixed order, and each phase goes through EachSystem. Quit only raises a flag
 * that QuitRequested reports; it does not stop a frame. Shutdown calls the listeners once, and
 * Reset makes a new run possible.
 */
#include "engine/app/Engine.h"

#include "core/ComponentLifecycle.h"
#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    EngineSystem* system; // not owned; removed by its owner before it dies
    int order;
};
struct EngineState {
    std::vector<Entry> systems;
    bool quit = false;
    std::vector<std::pair<int, std::function<void()>>> shutdownListeners;
    int nextShutdownListener = 1;
    bool shutDown = false;
};
EngineState& State() {
    return EngineContext::Current().State().Get<EngineState>();
}

template <class Step>
void EachSystem(const char* phase, Step step) {
    // A copy: a system may add or remove systems from inside its step.
    auto systems = State().systems;
    // A system added during this step is not in the copy, so its first call comes in a later
    // phase.
    for (const Entry& e : systems) {
        // Skip systems removed by an earlier one in this same step.
        bool present = std::any_of(State().systems.begin(), State().systems.end(),
                                   [&e](const Entry& now) { return now.system == e.system; });
        if (!present) {
            continue;
        }
        // Caught for each system separately, so one that throws does not keep the later ones from
        // their turn.
        try {
            step(*e.system);
        } catch (const std::exception& error) {
            Log::Error(std::string("An engine system threw in ") + phase + ": " + error.what());
        }
    }
}
} // namespace

void Engine::AddSystem(EngineSystem& system, int order) {
    // Adding a system again therefore moves it to the new order instead of listing it twice.
    RemoveSystem(system);
    auto& systems = State().systems;
    // Finds the place after entries of equal order, so those run in the order they were added.
    // With orders 0, 10, 20, a new 10 goes in at index 2.
    auto at = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    systems.insert(at, {&system, order});
}

void Engine::RemoveSystem(EngineSystem& system) {
    auto& systems = State().systems;
    std::erase_if(systems, [&system](const Entry& e) { return e.system == &system; });
}

// Without render only the Render phase is skipped; time, updates and EndFrame still run.
// AfterUpdate steps run before SweepDestroyed and Render steps after it, so moving the sweep
// changes what both of them meet.
void Engine::Frame(double realSeconds, bool render) {
    Time::BeginFrame(realSeconds);
    EachSystem("BeginFrame", [](EngineSystem& s) { s.BeginFrame(); });
    SceneManager::ProcessRequests();
    ComponentLifecycle::StartPending();
    ComponentLifecycle::UpdateAll();
    ComponentLifecycle::TickRoutines();
    EachSystem("AfterUpdate", [](EngineSystem& s) { s.AfterUpdate(); });
    ComponentLifecycle::SweepDestroyed();
    if (render) {
        EachSystem("Render", [](EngineSystem& s) { s.Render(); });
    }
    EachSystem("EndFrame", [](EngineSystem& s) { s.EndFrame(); });
}

void Engine::Quit() {
    State().quit = true;
}

bool Engine::QuitRequested() {
    return State().quit;
}

void Engine::CancelQuit() {
    State().quit = false;
}

int Engine::AddShutdownListener(std::function<void()> listener) {
    EngineState& state = State();
    // Ids count up from 1 and a removed one is not handed out again before Reset.
    const int id = state.nextShutdownListener++;
    state.shutdownListeners.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveShutdownListener(int id) {
    std::erase_if(State().shutdownListeners, [id](const auto& entry) { return entry.first == id; });
}

void Engine::Shutdown() {
    EngineState& state = State();
    if (state.shutDown) {
        return;
    }
    // Set before the listeners run, so a listener that calls Shutdown itself returns at once
    // instead of starting the round again.
    state.shutDown = true;
    // A copy: a listener may remove itself.
    const auto listeners = state.shutdownListeners;
    for (const auto& [id, listener] : listeners) {
        try {
            // Calling an empty std::function would throw, so such an entry is skipped.
            if (listener) {
                listener();
            }
        } catch (const std::exception& error) {
            Log::Error(std::string("A shutdown listener threw: ") + error.what());
        }
    }
}

void Engine::Reset() {
    // Drops systems and listeners without calling them, restarts listener ids at 1 and clears
    // shutDown, so Shutdown can run again.
    State() = EngineState{};
}

} // namespace engine
