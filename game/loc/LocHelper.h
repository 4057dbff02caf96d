#pragma once

#include "loc/LocFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

class Loc;

// The localisation editor's state and operations, without any drawing: one row per tag of the
// default ("EN") file, one column per file of the folder. Every structural change saves all
// files and reads the folder again. The drawing lives with the editor tool and calls these.
class LocHelper {
public:
    static constexpr int REMOVE_ENTRY_BUTTON_WIDTH = 22;
    static constexpr int TAGS_COLUMN_WIDTH = 150;
    static constexpr int ENTRY_BOX_HEIGHT = 20;
    static constexpr std::string_view NEW_ENTRY_TAG = "ENTER TAG";
    static constexpr std::string_view DEFAULT_LOCFILE = "EN";
    static constexpr std::size_t MAX_SUFFIX_LENGTH = 2;
    static constexpr int MIN_LINE_MULTIPLIER = 1;
    static constexpr int MAX_LINE_MULTIPLIER = 10;
    // Where the files live below the application's data folder.
    static constexpr std::string_view LOCALIZATION_FOLDER = "/Resources/Data";

    // `folder` is the localisation folder itself. `gameTable`, when given, is reloaded after
    // every refresh so a running game shows the edits; it must outlive this helper.
    explicit LocHelper(std::filesystem::path folder, Loc* gameTable = nullptr);

    // The localisation folder under an application data folder.
    static std::filesystem::path FolderUnder(const std::filesystem::path& dataFolder);

    void RefreshAssets();
    void ClearLocFiles() { locFiles.clear(); }
    // The last file whose suffix is "EN", or nullptr. Valid until the file list changes.
    LocFile* GetDefaultLocFile();
    // The default file found by the last refresh; it stays known after ClearLocFiles, while
    // DefaultFile() then gives nullptr.
    bool HasDefaultFile() const { return hasDefault; }
    LocFile* DefaultFile();
    // Writes every file, then with `refresh` reads the folder again. When a file cannot be
    // written nothing is reread, so the edits stay in memory and marked unsaved; false then.
    bool SaveAsset(bool refresh);
    void CreateNewLine();
    void RemoveEntry(const std::string& tagToRemove);
    void OverwriteTags(const std::vector<std::string>& newTags);
    bool CheckSearchFilter(const std::string& tag) const;
    void TrimLoc();
    // Creates Loc_<filename>.txt with every tag and empty texts. Only letters are accepted
    // in the code, so nothing is written outside the folder.
    bool CreateNewFile(const std::string& filename);
    bool CheckFileName() const;
    // Keeps only what the new-file field may hold: at most two characters, upper case.
    static std::string NormaliseSuffix(std::string_view typed);
    void LowerLineHeight();
    void RaiseLineHeight();

    // Writes a text edited in a cell into that file's table; saved with the next save.
    void SetText(LocFile& file, const std::string& tag, std::string text);
    // Renames the row at `row` and applies it to every file.
    void RenameTag(std::size_t row, std::string newTag);

    static std::string ToLower(std::string_view text);

    const std::filesystem::path& Folder() const { return folder; }

    bool assetHaveChanges = false;
    float editorScrollViewX = 0;
    float editorScrollViewY = 0;
    std::string filterEntry;
    int lineMultiplier = 1;
    std::vector<LocFile> locFiles;
    std::vector<std::string> tags;
    bool drawFileCreation = false;
    std::string newFilename;
    // Set by the drawing when a control changed in the current pass.
    bool guiChanged = false;
    // Called by SaveAsset so the drawing can take the keyboard focus away from every field.
    std::function<void()> loseFocus;

private:
    std::filesystem::path folder;
    Loc* gameTable;
    std::size_t defaultIndex = 0;
    bool hasDefault = false;
};

} // namespace doorsworth
