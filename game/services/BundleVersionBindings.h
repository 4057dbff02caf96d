#pragma once

#include <string>

namespace doorsworth {

// The platform's build number of this copy of the game, for the version label. Ours comes from
// the build option DOORSWORTH_BUILD_NUMBER; a build without one has none (empty).
class BundleVersionBindings {
public:
    // Filled on first use of BundleVersion; tests may set it.
    static inline std::string bundleVersion;

    // The build number, looked up the first time it is asked for while still empty.
    static const std::string& BundleVersion();
    static void GetVersionInfo();
};

} // namespace doorsworth
