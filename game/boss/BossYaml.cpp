/*
 * Turns YAML nodes into the values the boss data needs and adds what is wrong to the caller's
 * list, so that one pass can report several faults. Load parses the text and checks the root; the
 * caller then hands nodes of it to the typed readers with a field name, which the errors carry. A
 * reader that meets a bad value records it and returns null, an empty value or the fallback, so a
 * caller learns of a failure from the error list and not from the value.
 */
#include "boss/BossYaml.h"

#include "engine/audio/AudioResources.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace doorsworth::boss_yaml {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // Inserting the stream buffer copies the rest of the file in one go; from a file that did not
    // open it inserts nothing, which leaves the text empty.
    text << in.rdbuf();
    return text.str();
}

bool Reader::Load(std::string_view text, YAML::Node& root) {
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        Error(e.mark.line + 1, "", e.msg);
        return false;
    }
    // An empty file parses to a null node and is refused here too, so after a true result the root
    // can be searched by key.
    if (!root.IsMap()) {
        Error(root, "", "the file must be a map");
        return false;
    }
    return true;
}

int Reader::Line(const YAML::Node& node) {
    // 0 stands for "no known line". The node is tested first because Mark() throws on the invalid
    // node that looking up an absent key can give.
    return node && node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
}

void Reader::Error(const YAML::Node& at, const std::string& field, const std::string& message) {
    Error(Line(at), field, message);
}

void Reader::Error(int line, const std::string& field, const std::string& message) {
    errors_.push_back(engine::DataError{file_, line, field, message});
}

std::shared_ptr<const engine::Sprite> Reader::Sprite(const YAML::Node& node,
                                                     const std::string& field, bool required) {
    // An absent key, a null and an empty text all mean "no picture"; `required` alone decides
    // whether that is an error.
    if (!node || node.IsNull() || (node.IsScalar() && node.Scalar().empty())) {
        if (required) {
            Error(node, field, "missing picture");
        }
        return nullptr;
    }
    if (!node.IsScalar()) {
        Error(node, field, "must be a sprite path");
        return nullptr;
    }
    // Asking first turns a wrong path into an entry with its line and field, before Load is
    // reached.
    if (!engine::Resources::Exists("Sprite", node.Scalar())) {
        Error(node, field, "no sprite '" + node.Scalar() + "'");
        return nullptr;
    }
    return engine::Resources::Load<engine::Sprite>(node.Scalar());
}

std::vector<std::shared_ptr<const engine::Sprite>> Reader::SpriteList(const YAML::Node& node,
                                                                      const std::string& field) {
    std::vector<std::shared_ptr<const engine::Sprite>> list;
    if (!node || node.IsNull()) {
        return list;
    }
    if (!node.IsSequence()) {
        Error(node, field, "must be a list of sprite paths");
        return list;
    }
    for (std::size_t i = 0; i < node.size(); ++i) {
        auto sprite = Sprite(node[i], field + "[" + std::to_string(i) + "]", true);
        // Sprite has already reported a bad entry, which is then dropped, so later ones move up:
        // if the second of three is bad, the third lands at index 1, while the error names "[1]"
        // of the file's list.
        if (sprite) {
            list.push_back(std::move(sprite));
        }
    }
    return list;
}

std::shared_ptr<const engine::AudioClip> Reader::Clip(const YAML::Node& node,
                                                      const std::string& field) {
    if (!node || node.IsNull() || (node.IsScalar() && node.Scalar().empty())) {
        return nullptr;
    }
    if (!node.IsScalar()) {
        Error(node, field, "must be an audio clip path");
        return nullptr;
    }
    if (!engine::Resources::Exists("AudioClip", node.Scalar())) {
        Error(node, field, "no audio clip '" + node.Scalar() + "'");
        return nullptr;
    }
    return engine::AudioResources::Clip(node.Scalar());
}

std::vector<std::shared_ptr<const engine::AudioClip>> Reader::ClipList(const YAML::Node& node,
                                                                       const std::string& field) {
    std::vector<std::shared_ptr<const engine::AudioClip>> list;
    if (!node || node.IsNull()) {
        return list;
    }
    if (!node.IsSequence()) {
        Error(node, field, "must be a list of audio clip paths");
        return list;
    }
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        if (auto clip = Clip(node[i], at)) {
            // Clip passes over an empty entry in silence, because a single clip is optional; in a
            // list the gap is an error, reported here. A named clip that does not exist already
            // has its error from Clip.
            list.push_back(std::move(clip));
        } else if (!node[i].IsScalar() || node[i].Scalar().empty()) {
            Error(node[i], at, "missing clip");
        }
    }
    return list;
}

engine::Vector2 Reader::Vector(const YAML::Node& node, const std::string& field) {
    if (!node) {
        return {};
    }
    // A third number is allowed but dropped: [1, 2, 0] gives (1, 2). A failed conversion leaves
    // through the empty catch and meets the same error as a wrong length.
    try {
        if (node.IsSequence() && node.size() >= 2 && node.size() <= 3) {
            return {node[0].as<float>(), node[1].as<float>()};
        }
    } catch (const YAML::Exception&) {
    }
    Error(node, field, "must be two numbers [x, y]");
    return {};
}

float Reader::Float(const YAML::Node& node, const std::string& field, float fallback) {
    if (!node) {
        return fallback;
    }
    // Only an absent key takes the fallback in silence; a key written without a value does not
    // convert, so it is reported first.
    try {
        return node.as<float>();
    } catch (const YAML::Exception&) {
        Error(node, field, "must be a number");
        return fallback;
    }
}

int Reader::Int(const YAML::Node& node, const std::string& field, int fallback) {
    if (!node) {
        return fallback;
    }
    try {
        // The whole text must convert, so 2.5 is refused and not cut to 2.
        return node.as<int>();
    } catch (const YAML::Exception&) {
        Error(node, field, "must be a whole number");
        return fallback;
    }
}

bool Reader::Bool(const YAML::Node& node, const std::string& field) {
    if (!node) {
        return false;
    }
    try {
        // yaml-cpp also takes yes/no and on/off here.
        return node.as<bool>();
    } catch (const YAML::Exception&) {
        Error(node, field, "must be true or false");
        return false;
    }
}

std::string Reader::String(const YAML::Node& node, const std::string& field) {
    // There is no fallback for texts: an absent key is an error as well, told apart from a list,
    // map or null by its message.
    if (!node || !node.IsScalar()) {
        Error(node, field, node ? "must be a text" : "missing");
        return {};
    }
    return node.Scalar();
}

void Reader::RejectUnknown(const YAML::Node& map, const std::string& at,
                           std::initializer_list<const char*> known) {
    // A misspelt optional key would otherwise pass as absent and quietly take its default. With
    // `at` "steps[2]" and key "bos" the error names "steps[2].bos".
    for (const auto& entry : map) {
        const std::string key = entry.first.Scalar();
        bool found = false;
        for (const char* name : known) {
            found = found || key == name;
        }
        if (!found) {
            Error(entry.first, at + "." + key, "unknown field");
        }
    }
}

} // namespace doorsworth::boss_yaml
