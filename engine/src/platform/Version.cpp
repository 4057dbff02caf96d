/*
 * Returns the application version held in DOORSWORTH_VERSION as a string view.
 */
#include "engine/platform/Version.h"

namespace engine {

std::string_view AppVersion() {
    return DOORSWORTH_VERSION;
}

} // namespace engine
