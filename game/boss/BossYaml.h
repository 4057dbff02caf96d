#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector2.h"
#include "engine/data/DataError.h"
#include "engine/render/Sprite.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth::boss_yaml {

// The whole file, or an empty text when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Reads the values of the boss data files and collects what is wrong with them, each with the
// file, the 1-based line and the field; asset paths are loaded and must exist. Never throws.
class Reader {
public:
    Reader(std::string file, std::vector<engine::DataError>& errors)
        : file_(std::move(file)), errors_(errors) {}

    // False (with the parse error and its line) when the text is not YAML.
    bool Load(std::string_view text, YAML::Node& root);

    void Error(const YAML::Node& at, const std::string& field, const std::string& message);
    void Error(int line, const std::string& field, const std::string& message);

    std::shared_ptr<const engine::Sprite> Sprite(const YAML::Node& node, const std::string& field,
                                                 bool required);
    std::vector<std::shared_ptr<const engine::Sprite>> SpriteList(const YAML::Node& node,
                                                                  const std::string& field);
    std::shared_ptr<const engine::AudioClip> Clip(const YAML::Node& node, const std::string& field);
    std::vector<std::shared_ptr<const engine::AudioClip>> ClipList(const YAML::Node& node,
                                                                   const std::string& field);
    engine::Vector2 Vector(const YAML::Node& node, const std::string& field);
    float Float(const YAML::Node& node, const std::string& field, float fallback);
    int Int(const YAML::Node& node, const std::string& field, int fallback);
    bool Bool(const YAML::Node& node, const std::string& field);
    std::string String(const YAML::Node& node, const std::string& field);
    // Names every key of `map` that is not one of `known`.
    void RejectUnknown(const YAML::Node& map, const std::string& at,
                       std::initializer_list<const char*> known);

    static int Line(const YAML::Node& node);

private:
    std::string file_;
    std::vector<engine::DataError>& errors_;
};

} // namespace doorsworth::boss_yaml
