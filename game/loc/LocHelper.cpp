/*
 * Drives the editing of a folder of localisation files side by side, one LocFile per language.
 * RefreshAssets loads the folder and takes the row tags from the default file; edits then change
 * the files in memory, and SaveAsset writes them all and usually reloads. Adding, removing and
 * trimming entries save at once, while SetText and RenameTag leave saving to the caller. The tags
 * list mirrors the default file's order, so a row number is valid only until the next reload or
 * rename.
 */
#include "loc/LocHelper.h"

#include "loc/Loc.h"

#include <engine/platform/Log.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <unordered_map>

namespace doorsworth {

// The game table is held as a plain pointer and not owned. It may be null; otherwise it must
// outlive the helper.
LocHelper::LocHelper(std::filesystem::path folder, Loc* gameTable)
    : folder(std::move(folder)), gameTable(gameTable) {}

std::filesystem::path LocHelper::FolderUnder(const std::filesystem::path& dataFolder) {
    // Joining a path that begins with a root would discard dataFolder, so any root is stripped
    // first.
    return dataFolder / std::filesystem::path(LOCALIZATION_FOLDER).relative_path();
}

std::string LocHelper::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Discards what is in memory, so unsaved edits must be written before this runs.
void LocHelper::RefreshAssets() {
    ClearLocFiles();
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".txt") {
            paths.push_back(entry.path());
        }
    }
    if (error) {
        engine::Log::Warning("LocHelper: cannot list " + folder.string() + ": " + error.message());
    }
    // Name order, so the columns stand in the same place on every machine.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        // Constructing the entry also reads its file.
        locFiles.emplace_back(path);
    }
    hasDefault = false;
    for (std::size_t i = 0; i < locFiles.size(); ++i) {
        // No break, so the last match in name order becomes the default. GetDefaultLocFile follows
        // the same rule.
        if (locFiles[i].LanguageSuffix == DEFAULT_LOCFILE) {
            hasDefault = true;
            defaultIndex = i;
        }
    }
    if (hasDefault) {
        tags = locFiles[defaultIndex].GetTagsList();
    }
    // The running game's table reloads too, so saved texts can show without a restart.
    if (gameTable != nullptr) {
        gameTable->RefreshDictionnary();
    }
    assetHaveChanges = false;
}

LocFile* LocHelper::GetDefaultLocFile() {
    LocFile* found = nullptr;
    for (LocFile& file : locFiles) {
        if (file.LanguageSuffix == DEFAULT_LOCFILE) {
            found = &file;
        }
    }
    return found;
}

// Uses the index found by the last RefreshAssets, while GetDefaultLocFile searches the current
// suffixes again.
LocFile* LocHelper::DefaultFile() {
    return hasDefault && defaultIndex < locFiles.size() ? &locFiles[defaultIndex] : nullptr;
}

bool LocHelper::SaveAsset(bool refresh) {
    // Runs before the writing, so that changes this callback makes to the files are still saved.
    if (loseFocus) {
        loseFocus();
    }
    bool saved = true;
    for (const LocFile& file : locFiles) {
        // SaveFile stands first in the condition, so one failure does not keep the remaining files
        // from being written.
        saved = file.SaveFile() && saved;
    }
    if (!saved) {
        // Reloading now would replace the edits with what the disk still holds.
        engine::Log::Error("LocHelper: not every file was written; the edits stay unsaved");
        if (LocFile* defaultFile = DefaultFile(); defaultFile != nullptr) {
            tags = defaultFile->GetTagsList();
        }
        assetHaveChanges = true;
        guiChanged = true;
        return false;
    }
    if (refresh) {
        RefreshAssets();
    }
    assetHaveChanges = false;
    guiChanged = false;
    return true;
}

void LocHelper::CreateNewLine() {
    LocFile* defaultFile = DefaultFile();
    if (defaultFile == nullptr) {
        engine::Log::Warning("LocHelper: no default file to add an entry to");
        return;
    }
    const std::string newTag(NEW_ENTRY_TAG);
    // If the default file still holds an entry with the placeholder tag, no second one is added;
    // it has to be renamed first.
    if (!defaultFile->Data.Contains(newTag)) {
        for (LocFile& file : locFiles) {
            file.Data.Add(newTag, {});
        }
    }
    SaveAsset(true);
}

void LocHelper::RemoveEntry(const std::string& tagToRemove) {
    for (LocFile& file : locFiles) {
        file.Remove(tagToRemove);
    }
    SaveAsset(true);
}

// New tags pair with the default file's tags by position. Old {a, b} with new {a, c} yields the
// single rename b to c, applied to each file by name. Nothing is written to disk here.
void LocHelper::OverwriteTags(const std::vector<std::string>& newTags) {
    LocFile* defaultFile = DefaultFile();
    if (defaultFile == nullptr) {
        engine::Log::Warning("LocHelper: no default file; tags left as they are");
        return;
    }
    const std::vector<std::string> oldTags = defaultFile->GetTagsList();
    if (std::set<std::string>(newTags.begin(), newTags.end()).size() != newTags.size()) {
        engine::Log::Warning("LocHelper: a tag would stand twice; rename not applied");
        tags = oldTags;
        return;
    }
    // Renaming by the default file's old tags rather than by line number keeps the right text
    // with each tag even in a file whose lines are ordered differently or miss some tags.
    std::unordered_map<std::string, std::string> renames;
    for (std::size_t j = 0; j < oldTags.size() && j < newTags.size(); ++j) {
        if (oldTags[j] != newTags[j]) {
            renames.emplace(oldTags[j], newTags[j]);
        }
    }
    for (LocFile& file : locFiles) {
        // Lookups use the old tags and results go into a fresh table, so swapping two names works.
        LocTable renamed;
        bool clash = false;
        for (const auto& [tag, text] : file.Data.Entries()) {
            const auto found = renames.find(tag);
            // A clash arises when a file has, say, both "b" and a "c" that the default file lacks,
            // and "b" is renamed to "c".
            clash |= !renamed.Add(found == renames.end() ? tag : found->second, text);
        }
        if (clash) {
            engine::Log::Warning("LocHelper: renaming would merge two tags of " +
                                 file.FilePath().string() + "; that file keeps its tags");
            continue;
        }
        file.ReplaceFileLines(std::move(renamed));
    }
    tags = defaultFile->GetTagsList();
}

// A row stays visible if its tag or its text in any loaded file contains the filter, ignoring
// case. An empty filter shows every row.
bool LocHelper::CheckSearchFilter(const std::string& tag) const {
    if (filterEntry.empty()) {
        return true;
    }
    const std::string needle = ToLower(filterEntry);
    if (ToLower(tag).find(needle) != std::string::npos) {
        return true;
    }
    for (const LocFile& file : locFiles) {
        const std::string* text = file.Data.Find(tag);
        if (text != nullptr && ToLower(*text).find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LocHelper::TrimLoc() {
    // Pending edits are written as typed before trimming, without a reload, so the files in memory
    // stay as they are.
    if (assetHaveChanges) {
        SaveAsset(false);
    }
    for (LocFile& file : locFiles) {
        file.Trim();
    }
    SaveAsset(true);
}

bool LocHelper::CreateNewFile(const std::string& filename) {
    // Letters only, which keeps separators and dots out of the file name.
    const bool lettersOnly =
        !filename.empty() && std::all_of(filename.begin(), filename.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        });
    if (!lettersOnly) {
        engine::Log::Warning("LocHelper: \"" + filename + "\" is not a language code");
        return false;
    }
    const std::filesystem::path path = folder / ("Loc_" + filename + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("LocHelper: cannot create " + path.string());
        return false;
    }
    // The new file starts with the known tags in row order, each with an empty text to fill in.
    LocTable empty;
    for (const std::string& tag : tags) {
        empty.Add(tag, {});
    }
    out << LocFile::Serialise(empty);
    // Closed before SaveAsset, whose reload opens the file again and must find it complete.
    out.close();
    SaveAsset(true);
    return true;
}

// Needs at least two characters and a suffix not yet loaded: "en" is refused while a file has
// "EN".
bool LocHelper::CheckFileName() const {
    if (newFilename.size() <= 1) {
        return false;
    }
    const std::string typed = ToLower(newFilename);
    return std::none_of(locFiles.begin(), locFiles.end(),
                        [&](const LocFile& file) { return ToLower(file.LanguageSuffix) == typed; });
}

// Upper case matches the form LocFile gives its suffixes.
std::string LocHelper::NormaliseSuffix(std::string_view typed) {
    std::string out(typed.substr(0, MAX_SUFFIX_LENGTH));
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

void LocHelper::LowerLineHeight() {
    lineMultiplier = std::clamp(lineMultiplier - 1, MIN_LINE_MULTIPLIER, MAX_LINE_MULTIPLIER);
}

void LocHelper::RaiseLineHeight() {
    lineMultiplier = std::clamp(lineMultiplier + 1, MIN_LINE_MULTIPLIER, MAX_LINE_MULTIPLIER);
}

void LocHelper::SetText(LocFile& file, const std::string& tag, std::string text) {
    // A tag that this file lacks is not added; the text is dropped.
    if (!file.Data.Contains(tag)) {
        return;
    }
    file.Data.Set(tag, std::move(text));
}

void LocHelper::RenameTag(std::size_t row, std::string newTag) {
    if (row >= tags.size()) {
        return;
    }
    // Works on a copy, so OverwriteTags can refuse a duplicate without the rejected name staying
    // in tags.
    std::vector<std::string> renamed = tags;
    renamed[row] = std::move(newTag);
    OverwriteTags(renamed);
}

} // namespace doorsworth
