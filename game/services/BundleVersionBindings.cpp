/*
 * Copies the build option's text into a shared string on first request; while that is empty, each
 * request assigns again.
 */
#include "services/BundleVersionBindings.h"

#ifndef DOORSWORTH_BUILD_NUMBER
#define DOORSWORTH_BUILD_NUMBER ""
#endif

namespace doorsworth {

const std::string& BundleVersionBindings::BundleVersion() {
    if (bundleVersion.empty()) {
        GetVersionInfo();
    }
    return bundleVersion;
}

void BundleVersionBindings::GetVersionInfo() {
    bundleVersion = DOORSWORTH_BUILD_NUMBER;
}

} // namespace doorsworth
