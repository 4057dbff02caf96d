/*
 * Turns a resource path into the text of a file below a root folder. LoadText asks Resolve for the
 * file, and Resolve walks the path one part at a time, letting FindEntry pick the entry at each
 * level. A path that matches nothing gives nullopt without a log line, so the caller decides
 * whether that matters.
 */
#include "loc/FolderTextSource.h"

#include <engine/platform/Log.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace doorsworth {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of `folder` named `name`, exactly if present, else the first that matches
// ignoring case in name order.
std::optional<std::filesystem::path> FindEntry(const std::filesystem::path& folder,
                                               const std::string& name) {
    std::error_code error;
    const std::filesystem::path exact = folder / name;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    // Directory order is unspecified, so candidates are collected and sorted. With Loc_EN.txt and
    // Loc_En.txt both present, "loc_en.txt" gives Loc_EN.txt.
    std::vector<std::filesystem::path> matches;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (SameIgnoringCase(entry.path().filename().string(), name)) {
            matches.push_back(entry.path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

} // namespace

FolderTextSource::FolderTextSource(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::filesystem::path>
FolderTextSource::Resolve(const std::string& resourcePath) const {
    // The extension is appended, not replaced: "Data/Loc_en" becomes the parts "Data" and
    // "Loc_en.txt".
    const std::filesystem::path relative(resourcePath + ".txt");
    // Joining a rooted part onto a folder would discard the folder, so absolute paths stop here.
    if (relative.is_absolute() || resourcePath.empty()) {
        engine::Log::Warning("Text resource path is not relative: " + resourcePath);
        return std::nullopt;
    }
    std::filesystem::path current = root;
    for (const auto& part : relative) {
        const std::string name = part.string();
        if (name == "..") {
            engine::Log::Warning("Text resource path leaves the resources: " + resourcePath);
            return std::nullopt;
        }
        if (name.empty() || name == ".") {
            continue;
        }
        const auto found = FindEntry(current, name);
        if (!found) {
            return std::nullopt;
        }
        current = *found;
    }
    // The walk may end on a folder whose name matches; only a regular file counts.
    std::error_code error;
    if (!std::filesystem::is_regular_file(current, error)) {
        return std::nullopt;
    }
    return current;
}

std::optional<std::string> FolderTextSource::LoadText(const std::string& resourcePath) {
    const auto file = Resolve(resourcePath);
    if (!file) {
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, carriage returns included. An empty file gives an
    // empty string, not nullopt.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Log::Warning("Cannot open text resource " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace doorsworth
