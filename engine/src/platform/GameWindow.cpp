/*
 * Stands between the game and its window: requests go to the backend that was set, and window
 * events go out to registered listeners. Both are kept in the current engine context, so each
 * context has its own. Without a backend the queries and requests answer false.
 */
#include "engine/platform/GameWindow.h"

#include "engine/context/EngineContext.h"

#include <map>
#include <utility>

namespace engine {

namespace {

struct WindowState {
    // Not owned: it is never deleted here, so whoever sets it must keep it alive or set null
    // first.
    GameWindow::Backend* backend = nullptr;
    // One counter serves all three maps, so an id is unique across them and RemoveListener need
    // not know the kind.
    int nextId = 1;
    std::map<int, GameWindow::FocusListener> focus;
    std::map<int, GameWindow::FullscreenListener> fullscreen;
    std::map<int, std::function<void()>> closing;
};

WindowState& State() {
    return EngineContext::Current().State().Get<WindowState>();
}

// Listeners may add or remove listeners while they are told.
template <class Listeners, class... Args>
void Tell(const Listeners& listeners, Args... args) {
    // A listener removed during a round is still called in it, and one added waits for the next.
    // Ids only grow, so the calls follow the order of registration.
    const auto copy = listeners;
    for (const auto& [id, listener] : copy) {
        // Calling an empty std::function would throw.
        if (listener) {
            listener(args...);
        }
    }
}

} // namespace

void GameWindow::SetBackend(Backend* backend) {
    State().backend = backend;
}

bool GameWindow::Exists() {
    return State().backend != nullptr;
}

bool GameWindow::IsFullscreen() {
    const Backend* backend = State().backend;
    return backend != nullptr && backend->IsFullscreen();
}

bool GameWindow::SetFullscreen(bool fullscreen) {
    Backend* backend = State().backend;
    if (backend == nullptr) {
        return false;
    }
    // Already being in the wanted mode counts as success, and listeners are not told.
    if (backend->IsFullscreen() == fullscreen) {
        return true;
    }
    if (!backend->SetFullscreen(fullscreen)) {
        return false;
    }
    // Asks the backend again, so listeners hear the mode it reports rather than the one requested.
    NotifyFullscreen(backend->IsFullscreen());
    return true;
}

bool GameWindow::HasVsync() {
    const Backend* backend = State().backend;
    return backend != nullptr && backend->HasVsync();
}

bool GameWindow::SetVsync(bool vsync) {
    Backend* backend = State().backend;
    return backend != nullptr && backend->SetVsync(vsync);
}

int GameWindow::AddFocusListener(FocusListener listener) {
    WindowState& state = State();
    const int id = state.nextId++;
    state.focus.emplace(id, std::move(listener));
    return id;
}

int GameWindow::AddFullscreenListener(FullscreenListener listener) {
    WindowState& state = State();
    const int id = state.nextId++;
    state.fullscreen.emplace(id, std::move(listener));
    return id;
}

int GameWindow::AddClosingListener(std::function<void()> listener) {
    WindowState& state = State();
    const int id = state.nextId++;
    state.closing.emplace(id, std::move(listener));
    return id;
}

// An id that is unknown or already removed has no effect.
void GameWindow::RemoveListener(int id) {
    WindowState& state = State();
    state.focus.erase(id);
    state.fullscreen.erase(id);
    state.closing.erase(id);
}

void GameWindow::NotifyFocus(bool focused) {
    Tell(State().focus, focused);
}

void GameWindow::NotifyFullscreen(bool fullscreen) {
    Tell(State().fullscreen, fullscreen);
}

void GameWindow::NotifyClosing() {
    Tell(State().closing);
}

} // namespace engine
