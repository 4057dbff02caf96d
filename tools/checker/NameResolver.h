#pragma once

#include "engine/data/DataError.h"
#include "engine/data/ObjectData.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The names a data file uses that only mean something next to another file: a clip event's
// operation must be on a component of the object whose Animator plays the clip; a state or
// trigger named by a component field, or used by a component's code, must be in the controller
// of the Animator it is meant for; a mixer parameter a component's code sets must be exposed by
// the mixer its field names. Run over every scene and template once each has been read.
class NameResolver {
public:
    explicit NameResolver(std::filesystem::path resources) : resources_(std::move(resources)) {}

    // `roots` are the file's top objects (a template has one).
    void Check(const std::string& file, const std::vector<engine::ObjectData>& roots);

    const std::vector<engine::DataError>& Problems() const { return problems_; }

private:
    void CheckObject(const std::string& file, const engine::ObjectData& object,
                     std::vector<const engine::ObjectData*>& ancestors);
    void CheckClipEvents(const std::string& file, const engine::ObjectData& object,
                         const std::string& controllerPath);
    void CheckMixerParameters(const std::string& file, const engine::ComponentData& component);
    void Add(engine::DataError error);

    std::filesystem::path resources_;
    const std::vector<engine::ObjectData>* roots_ = nullptr;
    std::vector<engine::DataError> problems_;
    std::set<std::string> seen_;
};
