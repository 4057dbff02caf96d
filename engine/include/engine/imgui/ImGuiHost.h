#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A font for the immediate-mode GUI. Fonts after the first are merged into it, so one text can
// mix scripts; `glyphText` names the characters to bake beyond printable ASCII.
struct ImGuiFontFile {
    std::filesystem::path path;
    float size = 16.0f;
    std::string glyphText;
};

// Opens an SDL window with an SDL_Renderer and runs the draw callback once per frame between
// the GUI's new-frame and render calls, until the window is closed, RequestClose is called or
// the frame limit is reached. Tools link this; the game does not use it.
class ImGuiHost {
public:
    struct Options {
        std::string title = "Doorsworth tool";
        int width = 1280;
        int height = 720;
        std::vector<ImGuiFontFile> fonts;
        // 0 runs until closed; a positive count stops after that many frames (smoke runs).
        int frameLimit = 0;
        // Where the GUI keeps its window layout; empty keeps none.
        std::filesystem::path iniFile;
    };

    // Returns 0 after a normal end, 1 when the window or renderer could not be made. The
    // callback is called on this thread only and may call RequestClose.
    static int Run(const Options& options, const std::function<void()>& draw);
    static void RequestClose();
};

} // namespace engine
