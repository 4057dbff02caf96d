/*
 * Runs the localisation table editor in a window of its own. The arguments are settled first, and
 * a bad one ends the program before a window opens. The editor then reads the folder, the texts
 * found there are handed over with the fonts, and the window loop draws one GUI pass per frame
 * until it ends. Reading the folder has to come before the font setup, which needs the texts.
 */
#include "LocHelperStandalone.h"

#include "loc/FolderTextSource.h"
#include "loc/Loc.h"

#include <engine/imgui/ImGuiHost.h>
#include <engine/platform/Log.h>
#include <engine/resources/AssetsFolder.h>

#include <imgui.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

// The game's own assets: the installed ones beside an installed editor, else the project's.
const std::filesystem::path& Assets() {
    // Looked up on the first call only; the static keeps the returned reference valid for the
    // whole run.
    static const std::filesystem::path assets = engine::FindAssetsFolder(engine::ExecutablePath());
    return assets;
}

// The text of packaging/man/doorsworth-loc-editor.1.
void Usage(std::ostream& out) {
    out << "Usage: doorsworth-loc-editor [--frames N] [FOLDER]\n"
           "\n"
           "The table editor of the game's localisation files: one row per tag of the\n"
           "default file (Loc_EN.txt or Loc_en.txt), one column per Loc_*.txt file of FOLDER.\n"
           "SAVE writes every file back; line breaks are saved as <br>.\n"
           "FOLDER defaults to Resources/Data of the game's assets folder, here\n"
        << (Assets() / "Resources" / "Data").string()
        << ".\n"
           "An installed game's folder is not writable: edit a copy, or the project's.\n"
           "\n"
           "  --frames N   close after N frames (smoke runs)\n"
           "  -h, --help   this text\n"
           "\n"
           "Exit status: 0 when the window is closed, 1 when no window can be opened, 2 for\n"
           "bad arguments or a FOLDER that is not a folder.\n";
}

// Every character of every file, so the fonts bake the glyphs the table will show.
std::string AllTexts(doorsworth::LocHelper& helper) {
    // The tags are included because the table shows them in a column of their own.
    std::string text;
    for (const doorsworth::LocFile& file : helper.locFiles) {
        for (const auto& [tag, value] : file.Data.Entries()) {
            text += tag;
            text += value;
        }
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = doorsworth::LocHelper::FolderUnder(Assets());
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (arg == "--frames") {
            char* end = nullptr;
            const long value = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
            // The argument count is tested first because end is still null when no word follows.
            // "12x" fails since parsing stops at the x, and an empty word fails because it yields
            // 0.
            if (i + 1 >= argc || *end != '\0' || value <= 0 || value > INT32_MAX) {
                std::cerr << "doorsworth-loc-editor: --frames needs a positive number\n\n";
                Usage(std::cerr);
                return 2;
            }
            frames = static_cast<int>(value);
            // Steps over the number, which would otherwise be taken as the folder.
            ++i;
        } else if (!arg.starts_with("-")) {
            // When several folders are given, the last one wins.
            folder = arg;
        } else {
            std::cerr << "doorsworth-loc-editor: unknown option '" << arg << "'\n\n";
            Usage(std::cerr);
            return 2;
        }
    }
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, so a missing or
    // unreadable path also ends in the message below.
    if (!std::filesystem::is_directory(folder, error)) {
        engine::Log::Error("doorsworth-loc-editor: not a folder: " + folder.string());
        return 2;
    }

    // The game's own table is reloaded after each save only when editing the project's files.
    const bool projectFolder =
        std::filesystem::equivalent(folder, doorsworth::LocHelper::FolderUnder(Assets()), error);
    // It reads the folder directly: the engine's resource cache would keep the old texts.
    if (projectFolder) {
        // Set before the table is handed to the editor, so that later loads read from the folder.
        // The comparison above is made on disk, so another spelling of the path or a link to the
        // same folder counts as the project's too.
        doorsworth::Loc::UseTextSource(
            std::make_shared<doorsworth::FolderTextSource>(Assets() / "Resources"));
    }
    doorsworth::LocHelperStandalone editor(folder,
                                           projectFolder ? &doorsworth::Loc::Instance() : nullptr);
    // Fills the file list that AllTexts walks below.
    editor.OnEnable();

    engine::ImGuiHost::Options options;
    options.title = "Doorsworth localisation - " + folder.string();
    options.width = 1600;
    options.height = 900;
    options.frameLimit = frames;
    // Collected once, before the window opens, so a character typed later that no file contained
    // is not part of it.
    const std::string glyphs = AllTexts(editor.Helper());
    options.fonts = {{Assets() / "fonts" / "NotoSans-Regular.ttf", 17.0f, glyphs},
                     {Assets() / "fonts" / "NotoSansCJKsc-Subset.otf", 17.0f, glyphs}};

    const int result = engine::ImGuiHost::Run(options, [&] {
        const ImGuiIO& io = ImGui::GetIO();
        // Position and size are set again in each frame, so the editor follows the window when it
        // is resized. The column widths depend on this, as they are computed from the display
        // size.
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("LocHelper", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
        editor.OnGui();
        ImGui::End();
    });
    editor.OnDisable();
    return result;
}
