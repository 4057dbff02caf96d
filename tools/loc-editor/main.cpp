#include "LocHelperStandalone.h"

#include "loc/FolderTextSource.h"
#include "loc/Loc.h"

#include <engine/imgui/ImGuiHost.h>
#include <engine/platform/Log.h>

#include <imgui.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

const std::filesystem::path ASSETS(DOORSWORTH_DEFAULT_ASSETS_DIR);

void Usage() {
    std::cout << "usage: doorsworth-loc-editor [--frames N] [localisation folder]\n"
                 "Edits the Loc_*.txt files of the folder (default: the project's "
              << (ASSETS / "Resources" / "Data").string() << ").\n";
}

// Every character of every file, so the fonts bake the glyphs the table will show.
std::string AllTexts(doorsworth::LocHelper& helper) {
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
    std::filesystem::path folder = doorsworth::LocHelper::FolderUnder(ASSETS);
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (!arg.starts_with("-")) {
            folder = arg;
        } else {
            std::cerr << "doorsworth-loc-editor: unknown option " << arg << "\n";
            Usage();
            return 2;
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        engine::Log::Error("doorsworth-loc-editor: not a folder: " + folder.string());
        return 2;
    }

    // The game's own table is reloaded after each save only when editing the project's files.
    const bool projectFolder =
        std::filesystem::equivalent(folder, doorsworth::LocHelper::FolderUnder(ASSETS), error);
    // It reads the folder directly: the engine's resource cache would keep the old texts.
    if (projectFolder) {
        doorsworth::Loc::UseTextSource(
            std::make_shared<doorsworth::FolderTextSource>(ASSETS / "Resources"));
    }
    doorsworth::LocHelperStandalone editor(folder,
                                           projectFolder ? &doorsworth::Loc::Instance() : nullptr);
    editor.OnEnable();

    engine::ImGuiHost::Options options;
    options.title = "Doorsworth localisation - " + folder.string();
    options.width = 1600;
    options.height = 900;
    options.frameLimit = frames;
    const std::string glyphs = AllTexts(editor.Helper());
    options.fonts = {{ASSETS / "fonts" / "NotoSans-Regular.ttf", 17.0f, glyphs},
                     {ASSETS / "fonts" / "NotoSansCJKsc-Subset.otf", 17.0f, glyphs}};

    const int result = engine::ImGuiHost::Run(options, [&] {
        const ImGuiIO& io = ImGui::GetIO();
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
