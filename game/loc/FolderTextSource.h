#pragma once

#include "loc/LocTextSource.h"

#include <filesystem>

namespace doorsworth {

// Reads resource paths as "<root>/<path>.txt". When the exact name is not on disk each part of
// the path is matched ignoring case, so "Data/Loc_en" also finds Data/Loc_EN.txt as the editor
// writes it.
class FolderTextSource : public LocTextSource {
public:
    explicit FolderTextSource(std::filesystem::path root);

    std::optional<std::string> LoadText(const std::string& resourcePath) override;

    // The file that a resource path resolves to, if any.
    std::optional<std::filesystem::path> Resolve(const std::string& resourcePath) const;

private:
    std::filesystem::path root;
};

} // namespace doorsworth
