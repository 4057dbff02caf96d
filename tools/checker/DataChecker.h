#pragma once

#include "engine/data/ObjectData.h"

#include <filesystem>
#include <string>
#include <vector>

// Reads every YAML data file under <assets>/Resources the way the game would and collects what
// is wrong with each. The component types and resource kinds must be registered first.
class DataChecker {
public:
    explicit DataChecker(std::filesystem::path assets);

    // Checks every file; true when nothing was wrong.
    bool CheckAll();
    const std::vector<std::string>& Problems() const { return problems_; }
    const std::vector<std::string>& Notes() const { return notes_; }
    int FilesChecked() const { return files_; }

private:
    void CheckFile(const std::filesystem::path& file);
    void CheckScene(const std::string& text, const std::string& name);
    void CheckTemplate(const std::string& text, const std::string& name);
    // The boss table and the pose files, which the game reads itself.
    void CheckBossData(const std::string& kind, const std::string& text, const std::string& name);
    void CheckThroughReader(const std::string& kind, const std::string& text,
                            const std::string& name);
    void ResolveNames();

    std::filesystem::path resources_;
    std::vector<std::string> problems_;
    std::vector<std::string> notes_;
    // Every scene and template read, by file, for the names resolved across files.
    std::vector<std::pair<std::string, std::vector<engine::ObjectData>>> read_;
    int files_ = 0;
};
