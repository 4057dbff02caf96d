#pragma once

#include "engine/data/DataError.h"
#include "engine/data/ObjectData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads scene and template files (YAML) against the ComponentRegistry.
//
// A scene file:                          A template file:
//   objects:                               object:
//     - name: Scene                          name: PromptModalPanel
//       tag: Player        # optional        components: [...]
//       active: false      # optional        children: [...]
//       position: [0, 1.5] # optional, also rotation (degrees) and scale
//       components:
//         - type: SpriteRenderer
//           enabled: false # optional
//           color: "#FF8800" # only the fields that differ from the defaults
//           target: Scene/Rooms/ManorRoom   # an object reference, by path
//           onClick:
//             - {target: ./Panel, operation: Show, argument: 2}
//       children:
//         - name: Rooms
//
// Reference paths start at the file's roots ("Scene/Rooms/ManorRoom"; in a template the first
// element is the template's root), or at the object holding the component with "./" and
// "../". "~" or an empty string is no reference.
//
// Every problem is reported with file, line and field; one error makes the whole file refused
// (no partial scenes). Asset paths are checked against the resources (Resources::Exists).
class DataReader {
public:
    static std::optional<SceneData> ReadScene(std::string_view text, const std::string& file,
                                              std::vector<DataError>& errors);
    static std::optional<ObjectData> ReadTemplate(std::string_view text, const std::string& file,
                                                  std::vector<DataError>& errors);
    // Asset checks can be turned off (the fuzz target, tests without an assets folder).
    static void SetCheckAssets(bool check);
    static bool ChecksAssets();
};

} // namespace engine
