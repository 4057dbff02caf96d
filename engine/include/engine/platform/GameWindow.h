#pragma once

#include <functional>

namespace engine {

// The desktop window as the game may steer it: fullscreen, vsync, and word of the window's
// focus and of fullscreen changes made by the player's keys. Without a window (the headless
// harness, tools) the queries answer "windowed, no vsync" and the requests do nothing.
//
// The SDL app installs its window as the backend while it is open; tests may install their
// own. Main thread only.
class GameWindow {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool IsFullscreen() const = 0;
        // False (logged) when the system refuses.
        virtual bool SetFullscreen(bool fullscreen) = 0;
        virtual bool HasVsync() const = 0;
        virtual bool SetVsync(bool vsync) = 0;
    };

    // Not owned; null removes it. The backend outlives its installation.
    static void SetBackend(Backend* backend);
    static bool Exists();

    static bool IsFullscreen();
    static bool SetFullscreen(bool fullscreen);
    static bool HasVsync();
    static bool SetVsync(bool vsync);

    using FocusListener = std::function<void(bool focused)>;
    using FullscreenListener = std::function<void(bool fullscreen)>;
    static int AddFocusListener(FocusListener listener);
    static int AddFullscreenListener(FullscreenListener listener);
    // The player closed the window; the app ends after this frame.
    static int AddClosingListener(std::function<void()> listener);
    static void RemoveListener(int id);

    // Told by the backend (or a test): the window gained or lost the keyboard focus; the window
    // went into or out of fullscreen, whoever asked.
    static void NotifyFocus(bool focused);
    static void NotifyFullscreen(bool fullscreen);
    static void NotifyClosing();
};

} // namespace engine
