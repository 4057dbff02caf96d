#include "engine/data/DataReader.h"

namespace engine {

namespace {
bool& CheckAssets() {
    static bool check = true;
    return check;
}
} // namespace

std::optional<SceneData> DataReader::ReadScene(std::string_view, const std::string& file,
                                               std::vector<DataError>& errors) {
    errors.push_back({file, 0, "", "the data reader is not built yet"});
    return std::nullopt;
}

std::optional<ObjectData> DataReader::ReadTemplate(std::string_view, const std::string& file,
                                                   std::vector<DataError>& errors) {
    errors.push_back({file, 0, "", "the data reader is not built yet"});
    return std::nullopt;
}

void DataReader::SetCheckAssets(bool check) {
    CheckAssets() = check;
}

} // namespace engine
