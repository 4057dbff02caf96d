/*
 * Sorts the YAML files under Resources by their top-level keys, sends each to the check for its
 * kind and gathers the messages in one list of problems. CheckAll runs CheckFile over the sorted
 * paths and only then ResolveNames, since that pass works on the object trees CheckScene and
 * CheckTemplate leave in read_. Messages come from two sources: the DataError lists the parsers
 * fill, and the error lines logged while objects are built. A file of no known kind leaves a note,
 * which does not change the result.
 */
#include "DataChecker.h"
#include "NameResolver.h"

#include "boss/BossPoses.h"
#include "boss/BossResources.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationResources.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/DataReader.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the error lines logged while `body` runs.
template <class Body>
std::vector<std::string> ErrorsLoggedBy(Body body) {
    std::vector<std::string> errors;
    // The sink sees every channel but keeps Error lines only. The one it replaces is held in
    // `previous` and put back once `body` has run.
    auto previous = engine::Log::SetSink([&errors](engine::LogChannel channel, std::string_view m) {
        if (channel == engine::LogChannel::Error) {
            errors.emplace_back(m);
        }
    });
    engine::Log::SetEchoToStderr(false);
    body();
    engine::Log::SetEchoToStderr(true);
    engine::Log::SetSink(previous);
    return errors;
}

// Which reader a file is for, from its top-level keys.
std::string KindOf(const std::string& text) {
    // The order of the tests settles files with several of these keys: one with both "layers" and
    // "length" counts as a controller. A root that is not a map, such as a list or an empty
    // document, gives "", which CheckFile turns into a note.
    try {
        YAML::Node root = YAML::Load(text);
        if (!root.IsMap()) {
            return "";
        }
        if (root["objects"]) {
            return "Scene";
        }
        if (root["object"]) {
            return "Template";
        }
        if (root["layers"]) {
            return "AnimatorController";
        }
        if (root["curves"] || root["length"]) {
            return "AnimationClip";
        }
        if (root["groups"]) {
            return "AudioMixer";
        }
        if (root["poses"]) {
            return "BossPoses";
        }
        if (root["TutorialBoss"]) {
            return "BossResources";
        }
    } catch (const std::exception&) {
        // YAML::Load throws on bad syntax. The exception text is dropped here, because CheckFile
        // sends this kind to the scene reader, which reports the error itself.
        return "Unreadable";
    }
    return "";
}

} // namespace

DataChecker::DataChecker(fs::path assets) : resources_(std::move(assets) / "Resources") {}

bool DataChecker::CheckAll() {
    std::error_code error;
    if (!fs::is_directory(resources_, error)) {
        // Without the folder there is nothing to walk, so the run ends with this one problem and a
        // file count of zero.
        problems_.push_back(resources_.string() + ": no such folder");
        return false;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(resources_, error), end; !error && it != end;
         it.increment(error)) {
        std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".yaml" || ext == ".yml")) {
            files.push_back(it->path());
        }
    }
    // A directory walk has no fixed order; sorting lists the problems in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        CheckFile(file);
    }
    ResolveNames();
    return problems_.empty();
}

void DataChecker::CheckFile(const fs::path& file) {
    ++files_;
    // Names are relative to Resources and use forward slashes on every platform, e.g.
    // "Bosses/BossResources.yaml". They appear in the messages and are the file names kept in
    // read_.
    std::string name = fs::relative(file, resources_).generic_string();
    std::string text = ReadWhole(file);
    std::string kind = KindOf(text);
    if (kind == "Scene" || kind == "Unreadable") {
        CheckScene(text, name); // the reader reports the parse error with its line
    } else if (kind == "Template") {
        CheckTemplate(text, name);
    } else if (kind == "BossPoses" || kind == "BossResources") {
        CheckBossData(kind, text, name);
    } else if (!kind.empty()) {
        CheckThroughReader(kind, text, name);
    } else {
        // YAML that none of these readers owns (a table a game type reads itself): it parsed,
        // which is all that can be said of it here.
        notes_.push_back(name + ": not a scene, template, controller, clip or mixer; only parsed");
    }
}

void DataChecker::CheckScene(const std::string& text, const std::string& name) {
    std::vector<engine::DataError> errors;
    auto data = engine::DataReader::ReadScene(text, name, errors);
    for (const auto& e : errors) {
        problems_.push_back(e.ToString());
    }
    // Errors alone do not end the check: a scene that came back with some is still built and kept
    // for the name pass. Only a null result stops here.
    if (!data) {
        return;
    }
    // Building the objects (without waking them) proves that every field takes its value, e.g.
    // that a referenced object carries the component a field asks for.
    auto logged = ErrorsLoggedBy([&] {
        // The scene lives inside the lambda, so errors logged while it is destroyed are caught as
        // well.
        engine::Scene scene(name);
        engine::ObjectBuilder::BuildScene(*data, scene, false);
    });
    for (const auto& line : logged) {
        problems_.push_back(name + ": " + line);
    }
    // Moved out last, since the build above still reads the roots.
    read_.emplace_back(name, std::move(data->roots));
}

void DataChecker::CheckTemplate(const std::string& text, const std::string& name) {
    std::vector<engine::DataError> errors;
    auto data = engine::DataReader::ReadTemplate(text, name, errors);
    for (const auto& e : errors) {
        problems_.push_back(e.ToString());
    }
    if (!data) {
        return;
    }
    auto logged = ErrorsLoggedBy([&] {
        engine::Scene scene(name);
        engine::ObjectBuilder::BuildObject(*data, scene, nullptr, false);
    });
    for (const auto& line : logged) {
        problems_.push_back(name + ": " + line);
    }
    // A template has a single top object; wrapped in a list of one, it goes through the name pass
    // in the same form as a scene's roots.
    read_.emplace_back(name, std::vector<engine::ObjectData>{std::move(*data)});
}

void DataChecker::CheckBossData(const std::string& kind, const std::string& text,
                                const std::string& name) {
    std::vector<engine::DataError> errors;
    // The parsed tables are dropped, as only the errors matter here. For the boss table, the
    // comparison with the scenes runs even when parsing found errors, and adds to the same list.
    if (kind == "BossPoses") {
        doorsworth::BossPoses::Parse(text, name, errors);
    } else {
        doorsworth::BossResources::Parse(text, name, errors);
        doorsworth::BossResources::CheckAgainstScenes(text, name, errors);
    }
    for (const auto& e : errors) {
        problems_.push_back(e.ToString());
    }
}

// Read by the engine's own reader for the kind, with its list of problems; a controller's clips
// load through the cache, quietly (each clip file is checked on its own).
void DataChecker::CheckThroughReader(const std::string& kind, const std::string& text,
                                     const std::string& name) {
    std::vector<engine::DataError> errors;
    bool loaded = false;
    if (kind == "AnimatorController") {
        auto quietClip = [](const std::string& path) {
            std::shared_ptr<const engine::AnimationClip> clip;
            ErrorsLoggedBy([&] { clip = engine::AnimationResources::Clip(path); });
            return clip;
        };
        loaded = engine::AnimatorController::Parse(text, name, quietClip, errors) != nullptr;
    } else if (kind == "AnimationClip") {
        loaded = engine::AnimationClip::Parse(text, name, errors) != nullptr;
    } else if (kind == "AudioMixer") {
        loaded = engine::AudioMixer::Parse(text, name, errors) != nullptr;
    }
    for (const auto& e : errors) {
        problems_.push_back(e.ToString());
    }
    // A null result without a message would otherwise pass as a good file. When the reader did
    // give a reason, this line would only repeat the failure.
    if (!loaded && errors.empty()) {
        problems_.push_back(name + ": the " + kind + " does not load");
    }
}

void DataChecker::ResolveNames() {
    // One resolver serves all files, so a message that comes up again from another file is still
    // listed once.
    NameResolver resolver(resources_);
    for (const auto& [file, roots] : read_) {
        resolver.Check(file, roots);
    }
    for (const auto& e : resolver.Problems()) {
        problems_.push_back(e.ToString());
    }
}
