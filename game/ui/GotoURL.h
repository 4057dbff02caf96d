#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"

#include <string>

namespace doorsworth {

// Opens `url` (a web page, the store, a mail address) with the desktop's own opener, for a
// button binding. An opener that fails is logged and the game goes on.
class GotoURL : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<GotoURL> type);

    void Go();

    std::string url;
};

} // namespace doorsworth
