#pragma once

#include "engine/data/TypeBuilderFwd.h"

#include <engine/core/Component.h>

#include <string>

namespace doorsworth {

// Shows the picture whose resource path is the text of `locTag` in the current language, on the
// object's UI image or else on its sprite renderer; set once, when the component is made.
class LocImage : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<LocImage> type);

    std::string locTag;

    // Nothing when the tag is empty or its text names no picture: the designed one stays.
    void UpdateImage();

    void Awake() override { UpdateImage(); }
};

} // namespace doorsworth
